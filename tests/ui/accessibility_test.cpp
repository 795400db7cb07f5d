// What a screen reader gets for each control of the main window: every field, list and result
// is named by the caption beside it, results also by their value; nothing is left unnamed or
// named after the frame around it.
#include "main_form_fixture.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTemporaryDir>

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fieldsAndListsNamedByTheirCaptions();
    void resultsNamedByValueAndCaption();
    void everyControlHasItsOwnName();
    void scaleFieldNamesFollowTranslation();
    void speedAndChainFramesNamed();

private:
    std::unique_ptr<QTemporaryDir> m_workDir;
};

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString Name(QObject* object) { return Accessible(object)->text(QAccessible::Name); }

// The names of the objects that label this one (QLabel buddies, the frame around it).
QStringList LabelledBy(QObject* object)
{
    QStringList labels;
    for (const auto& relation : Accessible(object)->relations(QAccessible::Label))
        labels << relation.first->text(QAccessible::Name);
    return labels;
}

// Every interface under the window, down to the controls (a list's items are left out).
void Collect(QAccessibleInterface* iface, QList<QAccessibleInterface*>& all)
{
    all << iface;
    if (iface->role() == QAccessible::List)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        Collect(iface->child(i), all);
}

} // namespace

void AccessibilityTest::init()
{
    m_workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_workDir->isValid());
    QVERIFY(QDir::setCurrent(m_workDir->path()));
}

void AccessibilityTest::cleanup()
{
    qunsetenv("LC_ALL");
    QDir::setCurrent(QDir::tempPath());
    m_workDir.reset();
}

void AccessibilityTest::fieldsAndListsNamedByTheirCaptions()
{
    MainFormFixture f;
    struct Expected {
        const char* control;
        const char* caption;
    };
    // Text fields: named by their caption (the scale fields by the radio button beside them).
    for (const Expected& field :
         {Expected{"RealEdit", "Réel"}, Expected{"ReduceEdit", "Réduit"},
          Expected{"VoltageRegulEdit", "Tension"}, Expected{"CurrentRegulEdit", "Courant"}})
        QCOMPARE(Name(f.control<QWidget>(field.control)), QString::fromUtf8(field.caption));
    QVERIFY(LabelledBy(f.edit("VoltageRegulEdit")).contains(QStringLiteral("Tension")));
    QVERIFY(LabelledBy(f.edit("CurrentRegulEdit")).contains(QStringLiteral("Courant")));

    // Lists: labelled by their caption (on Linux a list's own name is its current item).
    for (const Expected& list :
         {Expected{"ScaleComboBox", "Échelle"}, Expected{"CodeComboBox", "Code"},
          Expected{"LedColorComboBox", "Couleur"}, Expected{"LedVoltageComboBox", "Tension"},
          Expected{"RegulComboBox", "Régulateur"}})
        QVERIFY2(LabelledBy(f.control<QWidget>(list.control)).contains(QString::fromUtf8(list.caption)),
                 qPrintable(LabelledBy(f.control<QWidget>(list.control)).join(QLatin1Char('|'))));
    // The supply list's text field is a control of its own for a screen reader.
    QCOMPARE(Name(f.combo("LedVoltageComboBox")->lineEdit()), QStringLiteral("Tension"));

    // Each field tells its unit.
    for (const Expected& field :
         {Expected{"RealEdit", "m"}, Expected{"ReduceEdit", "mm"}, Expected{"LedVoltageComboBox", "V"},
          Expected{"VoltageRegulEdit", "V"}, Expected{"CurrentRegulEdit", "mA"}})
        QCOMPARE(Accessible(f.control<QWidget>(field.control))->text(QAccessible::Description),
                 QString::fromUtf8(field.caption));
}

void AccessibilityTest::resultsNamedByValueAndCaption()
{
    MainFormFixture f;
    struct Result {
        const char* label;
        const char* caption;
    };
    const Result results[] = {
        {"HighUnitLabel", "Hauteur de rail"},  {"LedResistorUnitLabel", "Résistance conseillée"},
        {"LedCurrentUnitLabel", "Courant"},    {"VoltageRegulResistorUnitLabel", "Résistance conseillée"},
        {"VoltageRegulUnitLabel2", "Tension"}, {"CurrentRegulResistorUnitLabel", "Résistance conseillée"},
        {"CurrentRegulUnitLabel2", "Courant"}};
    const auto check = [&f, &results] {
        for (const Result& result : results) {
            QLabel* label = f.control<QLabel>(result.label);
            const QString caption = QString::fromUtf8(result.caption);
            QVERIFY2(LabelledBy(label).contains(caption), result.label);
            // The value, or while there is none the caption, never the frame's title.
            QCOMPARE(Name(label), label->text().isEmpty() ? caption : label->text());
        }
    };
    check();
    QCOMPARE(Name(f.control<QLabel>("VoltageRegulUnitLabel2")), QStringLiteral("Tension"));
    TypeInto(f.edit("VoltageRegulEdit"), QStringLiteral("5"));
    QCOMPARE(Name(f.control<QLabel>("VoltageRegulUnitLabel2")), QStringLiteral("5.19 V"));
    check();
}

void AccessibilityTest::everyControlHasItsOwnName()
{
    MainFormFixture f;
    QList<QAccessibleInterface*> all;
    Collect(Accessible(f.form.get()), all);
    for (QAccessibleInterface* iface : std::as_const(all)) {
        auto* widget = qobject_cast<QWidget*>(iface->object());
        if (!widget)
            continue;
        const QString name = iface->text(QAccessible::Name);
        const QString what = widget->objectName() + QLatin1String(": \"") + name + QLatin1Char('"');
        switch (iface->role()) {
        case QAccessible::Separator:
            // The two rules: no name, announced as nothing but a separator.
            QVERIFY2(name.isEmpty(), qPrintable(what));
            break;
        case QAccessible::Client:
        case QAccessible::LayeredPane:
        case QAccessible::List:
            break; // containers without a caption of their own: the tab pages, a list's drop-down
        default:
            // A control: a name of its own, without the stray blanks of some layout captions,
            // and not borrowed from the frame around it.
            QVERIFY2(!name.trimmed().isEmpty() && name == name.trimmed(), qPrintable(what));
            if (auto* frame = qobject_cast<QGroupBox*>(widget->parentWidget()))
                QVERIFY2(name != frame->title().trimmed(), qPrintable(what));
            // A caption says what it shows.
            if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
                QVERIFY2(name == label->text(), qPrintable(what));
            break;
        }
    }
    QVERIFY(Accessible(f.control<QWidget>("LedPanel"))->role() == QAccessible::Separator);
    QVERIFY(Accessible(f.control<QWidget>("RegulatorPanel"))->role() == QAccessible::Separator);
}

void AccessibilityTest::scaleFieldNamesFollowTranslation()
{
    QVERIFY(QDir(m_workDir->path()).mkdir(QStringLiteral("Languages")));
    QFile file(QDir(m_workDir->path()).filePath(QStringLiteral("Languages/Corvane_vx.de.po")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
               "#: declarations.realstring\nmsgid \"R\xc3\xa9"
               "el\"\nmsgstr \"Echt\"\n\n"
               "#: declarations.reduceunitstring\nmsgid \"mm\"\nmsgstr \"Millimeter\"\n");
    file.close();
    qputenv("LC_ALL", "de_DE.UTF-8");
    MainFormFixture f;
    QCOMPARE(f.control<QRadioButton>("RealRadioButton")->text(), QStringLiteral("Echt"));
    QCOMPARE(Name(f.edit("RealEdit")), QStringLiteral("Echt"));
    QCOMPARE(Accessible(f.edit("ReduceEdit"))->text(QAccessible::Description), QStringLiteral("Millimeter"));
}

void AccessibilityTest::speedAndChainFramesNamed()
{
    MainFormFixture f;
    // Fields: named by their caption, with their unit as description.
    const std::tuple<const char*, QString, QString> fields[] = {
        {"DistanceEdit", QStringLiteral("Distance"), QStringLiteral("cm")},
        {"TimeEdit", QStringLiteral("Temps"), QStringLiteral("s")},
        {"WantedSpeedEdit", QStringLiteral("Vitesse voulue"), QStringLiteral("km/h")},
        {"LedChainCountSpinBox", QStringLiteral("Nombre en série"), QString()},
    };
    for (const auto& [control, caption, unit] : fields) {
        QWidget* field = f.control<QWidget>(control);
        QCOMPARE(Name(field), caption);
        QCOMPARE(Accessible(field)->text(QAccessible::Description), unit);
    }
    // Results: labelled by their caption, named by their value.
    const std::pair<const char*, QString> results[] = {
        {"RealSpeedResultLabel", QStringLiteral("Vitesse réelle")},
        {"TimeForDistanceResultLabel", QStringLiteral("Temps pour la distance")},
        {"LedChainResistorUnitLabel", QStringLiteral("Résistance conseillée")},
        {"LedChainCurrentUnitLabel", QStringLiteral("Courant")},
    };
    TypeInto(f.edit("TimeEdit"), QStringLiteral("10"));
    for (const auto& [control, caption] : results) {
        QLabel* result = f.control<QLabel>(control);
        QVERIFY2(LabelledBy(result).contains(caption), control);
        QCOMPARE(Name(result), result->text());
    }
    QCOMPARE(Name(f.control<QLabel>("RealSpeedResultLabel")), QStringLiteral("31.3 km/h"));
    // An empty result is announced by its caption, not by the frame's title.
    TypeInto(f.combo("LedVoltageComboBox"), QStringLiteral("3"));
    QCOMPARE(f.labelText("LedChainCurrentUnitLabel"), QString());
    QCOMPARE(Name(f.control<QLabel>("LedChainCurrentUnitLabel")), QStringLiteral("Courant"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
