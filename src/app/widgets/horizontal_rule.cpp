/*
 * Gives the rule its separator role through a factory that Qt asks for an object's accessible
 * interface.
 */
#include "app/widgets/horizontal_rule.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* RuleAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("HorizontalRule") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

HorizontalRule::HorizontalRule(QWidget* parent) : QFrame(parent)
{
    // Installing the same factory again is a no-op.
    QAccessible::installFactory(&RuleAccessible);
}
