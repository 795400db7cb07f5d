/*
 * Lets keyboard search in a combo box ignore the blanks that indent captions, by giving the list a
 * model whose match() compares text without them. Only prefix searches on display text take this
 * path; others go to QStandardItemModel.
 */
#include "app/legibility/list_type_ahead.h"

#include <QComboBox>
#include <QStandardItemModel>

namespace {

// The result points into `text`, so that string must outlive it.
QStringView WithoutLeadingBlanks(const QString& text)
{
    QStringView view(text);
    while (!view.isEmpty() && view.front().isSpace())
        view = view.mid(1);
    return view;
}

// A list's items whose display texts are searched from their first letter, not their first blank.
class TypeAheadModel final : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override
    {
        const bool startsWith = (flags & Qt::MatchTypeMask) == Qt::MatchStartsWith;
        if (role != Qt::DisplayRole || !startsWith || !start.isValid() ||
            value.userType() != QMetaType::QString)
            return QStandardItemModel::match(start, role, value, hits, flags);
        const QString typed = value.toString();
        const Qt::CaseSensitivity sensitivity =
            flags & Qt::MatchCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
        const int rows = rowCount(start.parent());
        // From row 3 of 5, wrapping tries rows 3, 4, 0, 1, 2; without it, only 3 and 4.
        const int tries = flags & Qt::MatchWrap ? rows : rows - start.row();
        QModelIndexList found;
        // Negative `hits` collects every match.
        for (int step = 0; step < tries && (hits < 0 || found.size() < hits); ++step) {
            const QModelIndex item = index((start.row() + step) % rows, start.column(), start.parent());
            // The temporary string lives until this condition is evaluated, so the view into it
            // stays valid.
            if (WithoutLeadingBlanks(item.data(role).toString()).startsWith(typed, sensitivity))
                found << item;
        }
        return found;
    }
};

} // namespace

// Parented to the list, the model is deleted with it.
void TypeAheadPastLeadingBlanks(QComboBox& list) { list.setModel(new TypeAheadModel(&list)); }
