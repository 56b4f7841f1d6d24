/*
 * Presents an overview of declarations and their clients to Qt views as a two-level tree, and the
 * overview's problems as a flat table beside it. Both models read rows, figures and answers from a
 * TOverview they hold by reference, so it must outlive them. A view asks with a row and an
 * internal id; these are turned into a place (declaration index, client index), and text, colour,
 * font and tooltip follow from that place. Sorting and searching change the row order inside the
 * overview, so those calls go through the tree model, which wraps them in the signals that let
 * views follow.
 */
#include "app/OverviewModel.h"

#include "model/Tr.h"

#include <QBrush>
#include <QColor>

namespace lisvert {

namespace {

// A client row's internal id is its declaration's index plus one; a declaration row's is 0.
constexpr quintptr kDeclarationRow = 0;

// Red stands for a refusal in the remarks and the problem list, and for an invalid number in the
// VIES column.
const QColor kRefusedColor(170, 0, 20);
const QColor kLookColor(140, 85, 0);
// Grey is for clients that stay out of the listing; in the remark column the two colours above go
// before it.
const QColor kLeftOutColor(128, 128, 128);
const QColor kValidColor(0, 110, 40);

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Cells and headings both take their alignment from here, so a heading stays above its figures.
bool IsNumberColumn(TOverviewColumn column) {
    return column == TOverviewColumn::Clients || column == TOverviewColumn::Turnover ||
           column == TOverviewColumn::Amount;
}

} // namespace

TOverviewModel::TOverviewModel(TOverview& overview, QObject* parent)
    : QAbstractItemModel(parent), Overview_(overview) {}

QString TOverviewModel::ListingName(TDeclType type) {
    return type == dtVatList ? tr("Klantenlisting") : tr("Intracommunautaire opgave");
}

// Only a declaration's first column has children, as is usual for Qt trees; any other parent, a
// client row included, gives an invalid index. The bounds come from the rows shown at present,
// which can differ from the declaration's own numbering.
QModelIndex TOverviewModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= kOverviewColumnCount)
        return {};
    if (!parent.isValid())
        return row < Overview_.DeclRows() ? createIndex(row, column, kDeclarationRow)
                                          : QModelIndex();
    if (parent.internalId() != kDeclarationRow || parent.column() != 0)
        return {};
    int decl = Overview_.DeclAtRow(parent.row());
    if (row >= Overview_.ClientRows(decl))
        return {};
    // The id carries the declaration's index, not its row. A client under row 0 that shows
    // declaration 4 gets id 5, and that id still means declaration 4 when a sort has moved it to
    // row 2.
    return createIndex(row, column, static_cast<quintptr>(decl) + 1);
}

// The declaration's row is looked up at each call, because it changes with the sort order. The
// column is 0 whatever the child's column, to agree with index(), which accepts only such a
// parent.
QModelIndex TOverviewModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kDeclarationRow)
        return {};
    int decl = static_cast<int>(child.internalId() - 1);
    return createIndex(Overview_.RowOfDecl(decl), 0, kDeclarationRow);
}

int TOverviewModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return Overview_.DeclRows();
    if (parent.internalId() != kDeclarationRow || parent.column() != 0)
        return 0;
    return Overview_.ClientRows(Overview_.DeclAtRow(parent.row()));
}

int TOverviewModel::columnCount(const QModelIndex&) const {
    return kOverviewColumnCount;
}

// Follows the row count, so a declaration without client rows gets no expander in the view.
bool TOverviewModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

Qt::ItemFlags TOverviewModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Tells the view that a client row never needs a look for children: it then lays out a
    // million of them without asking.
    if (index.internalId() != kDeclarationRow)
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}

// Translates a view's index into a place that does not depend on the row order. A client of -1
// means the declaration itself, and the methods below test for it with place.Client < 0. The row
// is read in the current order, so an index must be translated before the overview is sorted
// again.
TOverviewPlace TOverviewModel::PlaceAt(const QModelIndex& index) const {
    if (!index.isValid())
        return {};
    if (index.internalId() == kDeclarationRow)
        return {Overview_.DeclAtRow(index.row()), -1};
    int decl = static_cast<int>(index.internalId() - 1);
    return {decl, Overview_.ClientAtRow(decl, index.row())};
}

// The reverse of PlaceAt: finds the row where a declaration or client stands now. An index out of
// range, or a negative row from the overview, gives an invalid index, so callers must check the
// result before they use it.
QModelIndex TOverviewModel::IndexOf(TOverviewPlace place, int column) const {
    if (place.Decl < 0 || place.Decl >= Overview_.DeclCount())
        return {};
    int declRow = Overview_.RowOfDecl(place.Decl);
    if (declRow < 0)
        return {};
    if (place.Client < 0)
        return createIndex(declRow, column, kDeclarationRow);
    int row = Overview_.RowOfClient(place.Decl, place.Client);
    return row < 0 ? QModelIndex()
                   : createIndex(row, column, static_cast<quintptr>(place.Decl) + 1);
}

// A declaration's remark is put together from its counts, leaving out those that are zero. With 1
// client left out, 2 refusals and nothing to look at, the cell reads "1 valt weg; 2 geweigerd".
// The argument full matters for declarations only; a client's remark has one form. The result is
// empty when there is nothing to say, which data() uses to decide on a tooltip.
QString TOverviewModel::Remark(TOverviewPlace place, bool full) const {
    QStringList parts;
    if (place.Client < 0) {
        // Short in the cell, whole sentences in its tooltip.
        const TDeclSummary& sum = Overview_.Summary(place.Decl);
        const QString leftOut = Q(FormatCountForUser(sum.LeftOut));
        const QString refused = Q(FormatCountForUser(sum.Refused));
        const QString looks = Q(FormatCountForUser(sum.Looks));
        if (sum.LeftOut > 0)
            parts
                << (!full ? (sum.LeftOut == 1 ? tr("1 valt weg") : tr("%1 vallen weg").arg(leftOut))
                    : sum.LeftOut == 1
                        ? tr("1 klant met een omzet onder 250,00 euro valt weg")
                        : tr("%1 klanten met een omzet onder 250,00 euro vallen weg").arg(leftOut));
        if (sum.Refused > 0)
            parts << (!full ? tr("%1 geweigerd", nullptr, sum.Refused).arg(refused)
                      : sum.Refused == 1
                          ? tr("1 probleem waarvoor INTERVAT de indiening weigert")
                          : tr("%1 problemen waarvoor INTERVAT de indiening weigert").arg(refused));
        if (sum.Looks > 0)
            parts << (!full            ? tr("%1 nakijken").arg(looks)
                      : sum.Looks == 1 ? tr("1 punt om na te kijken")
                                       : tr("%1 punten om na te kijken").arg(looks));
        return parts.join(full ? QStringLiteral(";\n") : QStringLiteral("; "));
    }
    // Being left out and having a problem are separate facts, so a client's remark can hold both.
    if (Overview_.IsLeftOut(place.Decl, place.Client))
        parts << tr("valt weg (< 250,00)");
    switch (Overview_.ClientProblemOf(place.Decl, place.Client)) {
    case TClientProblem::Refused:
        parts << tr("wordt geweigerd");
        break;
    case TClientProblem::WorthALook:
        parts << tr("nakijken");
        break;
    case TClientProblem::None:
        break;
    }
    return parts.join(QStringLiteral("; "));
}

// Counts of zero are skipped: 3 valid and 1 without an answer give "3 geldig, 1 zonder antwoord",
// and four zeros give an empty text. The count is passed to tr() as well, so that a translation
// can choose its plural form, while arg() puts in the formatted figure.
QString TOverviewModel::ViesCountsText(const TViesCounts& counts) {
    QStringList parts;
    if (counts.Valid > 0)
        parts << tr("%1 geldig", nullptr, counts.Valid).arg(Q(FormatCountForUser(counts.Valid)));
    if (counts.Invalid > 0)
        parts << tr("%1 niet geldig", nullptr, counts.Invalid)
                     .arg(Q(FormatCountForUser(counts.Invalid)));
    if (counts.NotAnswered > 0)
        parts << tr("%1 zonder antwoord", nullptr, counts.NotAnswered)
                     .arg(Q(FormatCountForUser(counts.NotAnswered)));
    if (counts.NotAskable > 0)
        parts << tr("%1 niet na te vragen", nullptr, counts.NotAskable)
                     .arg(Q(FormatCountForUser(counts.NotAskable)));
    return parts.join(QStringLiteral(", "));
}

QString TOverviewModel::ViesText(TOverviewPlace place) const {
    if (place.Client < 0) {
        return ViesCountsText(Overview_.ViesCountsOf(place.Decl));
    }
    const TClientVatResult* result = Overview_.ViesResultOf(place.Decl, place.Client);
    // A null result means there is no answer to show for this client, and the cell stays empty.
    if (!result)
        return {};
    switch (result->Status) {
    case TClientVatStatus::Valid:
        return result->Name.empty() ? tr("geldig") : tr("geldig: %1").arg(Q(result->Name));
    case TClientVatStatus::Invalid:
        return tr("niet geldig");
    case TClientVatStatus::NotAnswered:
        return tr("geen antwoord: %1").arg(Q(result->Text));
    case TClientVatStatus::NotAskable:
        return tr("niet na te vragen: %1").arg(Q(result->Text));
    }
    return {};
}

// Serves the VIES column for the roles that data() hands over; a role not handled here gives an
// empty value, which leaves the view its default.
QVariant TOverviewModel::ViesData(TOverviewPlace place, int role) const {
    switch (role) {
    case Qt::DisplayRole:
        return ViesText(place);
    case Qt::ForegroundRole: {
        if (place.Client < 0) {
            const TViesCounts& counts = Overview_.ViesCountsOf(place.Decl);
            // The worst answer decides a declaration's colour: one invalid number makes it red,
            // even among many valid ones. With valid answers only it keeps the default colour,
            // whereas a valid client turns green.
            if (counts.Invalid > 0)
                return QBrush(kRefusedColor);
            if (counts.NotAnswered + counts.NotAskable > 0)
                return QBrush(kLookColor);
            return {};
        }
        const TClientVatResult* result = Overview_.ViesResultOf(place.Decl, place.Client);
        if (!result)
            return {};
        switch (result->Status) {
        case TClientVatStatus::Valid:
            return QBrush(kValidColor);
        case TClientVatStatus::Invalid:
            return QBrush(kRefusedColor);
        // No answer and a number that cannot be asked say nothing about validity, so they share
        // the colour for something to look at instead of red.
        default:
            return QBrush(kLookColor);
        }
    }
    case Qt::ToolTipRole: {
        if (place.Client < 0) {
            const QString counts = ViesText(place);
            // Without counts there is no tooltip at all, rather than one with only the "VIES:"
            // label.
            return counts.isEmpty() ? QVariant() : tr("VIES: %1").arg(counts);
        }
        const TClientVatResult* result = Overview_.ViesResultOf(place.Decl, place.Client);
        if (!result)
            return {};
        const QString number = Q(ClientVatText(result->Key));
        switch (result->Status) {
        case TClientVatStatus::Valid:
            return result->Name.empty()
                       ? tr("VIES: %1 is een geldig btw-nummer; de lidstaat geeft geen naam.")
                             .arg(number)
                       : tr("VIES: %1 is een geldig btw-nummer van %2.")
                             .arg(number, Q(result->Name));
        case TClientVatStatus::Invalid:
            return tr("VIES: %1 is geen geldig btw-nummer. Kijk het nummer na bij de klant.")
                .arg(number);
        default:
            // The technical text (the service's fault, the address asked) is kept for the
            // one who looks closer.
            return result->Detail.empty()
                       ? Q(result->Text)
                       : tr("%1\nDetails: %2").arg(Q(result->Text), Q(result->Detail));
        }
    }
    default:
        return {};
    }
}

// Each call works out its value anew from the overview, so a change there shows as soon as the
// view repaints. Views call this very often, for every visible cell and several roles, so it
// should stay cheap.
QVariant TOverviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const TOverviewPlace place = PlaceAt(index);
    const auto column = static_cast<TOverviewColumn>(index.column());
    const bool declRow = place.Client < 0;
    // The VIES column has its own text, colours and tooltips, but keeps the common font and
    // alignment. A left-out client is therefore italic in this column too, while the grey and the
    // threshold tooltip do not apply to it.
    if (column == TOverviewColumn::Vies && role != Qt::FontRole && role != Qt::TextAlignmentRole)
        return ViesData(place, role);
    switch (role) {
    case Qt::DisplayRole:
        if (column == TOverviewColumn::Remark)
            return Remark(place);
        if (declRow && column == TOverviewColumn::Kind)
            return ListingName(Overview_.DeclType());
        // An out-of-range sum shows as words instead of a figure. Outside a client listing the
        // turnover column is exempt and goes on to the ordinary cell text.
        if (declRow && (column == TOverviewColumn::Turnover || column == TOverviewColumn::Amount)) {
            const TDeclSummary& sum = Overview_.Summary(place.Decl);
            const TAmountSum& amount =
                column == TOverviewColumn::Turnover ? sum.Turnover : sum.Amount;
            if (amount.OutOfRange &&
                (Overview_.ClientListing() || column != TOverviewColumn::Turnover))
                return tr("buiten bereik");
        }
        return Q(Overview_.Cell(place.Decl, place.Client, column));
    case Qt::TextAlignmentRole:
        return IsNumberColumn(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        if (declRow) {
            // Works on a copy of the model's font, so size and family match the other rows and
            // only the weight differs.
            QFont font = Font;
            font.setBold(true);
            return font;
        }
        if (Overview_.IsLeftOut(place.Decl, place.Client)) {
            QFont font = Font;
            font.setItalic(true);
            return font;
        }
        return {};
    case Qt::ForegroundRole:
        // In the remark column a refusal goes before a point to look at, and both before the grey
        // of a left-out client. A left-out client with a refusal thus has a red remark, with grey
        // in its other cells apart from VIES.
        if (column == TOverviewColumn::Remark) {
            bool refused = declRow ? Overview_.Summary(place.Decl).Refused > 0
                                   : Overview_.ClientProblemOf(place.Decl, place.Client) ==
                                         TClientProblem::Refused;
            bool look = declRow ? Overview_.Summary(place.Decl).Looks > 0
                                : Overview_.ClientProblemOf(place.Decl, place.Client) ==
                                      TClientProblem::WorthALook;
            if (refused)
                return QBrush(kRefusedColor);
            if (look)
                return QBrush(kLookColor);
        }
        if (!declRow && Overview_.IsLeftOut(place.Decl, place.Client))
            return QBrush(kLeftOutColor);
        return {};
    case Qt::ToolTipRole:
        // Comes first, so a left-out client explains itself in whichever column the mouse rests,
        // the remark column included.
        if (!declRow && Overview_.IsLeftOut(place.Decl, place.Client))
            return tr("Omzet onder 250,00 euro: deze klant wordt niet in de listing opgenomen.");
        // The full remark joins its sentences with semicolons and line breaks and has no closing
        // stop; it is added here.
        if (column == TOverviewColumn::Remark && declRow && !Remark(place).isEmpty())
            return Remark(place, true) + QChar(u'.');
        // Only client rows get this far with a remark, since a declaration's was returned above.
        // The cell names just the sort of problem, so the tooltip points to the list that has the
        // text.
        if (column == TOverviewColumn::Remark && !Remark(place).isEmpty())
            return tr("De problemen staan in de lijst onder het overzicht.");
        return {};
    default:
        return {};
    }
}

// Some headings and tooltips depend on whether the overview is a client listing: the amount is
// then "Btw-bedrag", otherwise "Bedrag".
QVariant TOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kOverviewColumnCount)
        return {};
    const auto column = static_cast<TOverviewColumn>(section);
    const bool clientListing = Overview_.ClientListing();
    if (role == Qt::TextAlignmentRole)
        return IsNumberColumn(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole) {
        switch (column) {
        case TOverviewColumn::Clients:
            return tr("Het aantal klanten dat in de aangifte komt");
        case TOverviewColumn::Turnover:
        case TOverviewColumn::Amount:
            return tr("Bij een aangifte: de som van de klanten die erin komen");
        case TOverviewColumn::Period:
            return clientListing ? QVariant() : tr("Bij een klant: de verbeterde periode");
        case TOverviewColumn::Vies:
            return tr("Het antwoord van VIES, de btw-dienst van de Europese Unie, over het "
                      "btw-nummer van de klant");
        default:
            return {};
        }
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case TOverviewColumn::VatNumber:
        return tr("Btw-nummer");
    case TOverviewColumn::Name:
        return tr("Naam");
    case TOverviewColumn::Period:
        return tr("Periode");
    case TOverviewColumn::Kind:
        return clientListing ? tr("Soort") : tr("Soort / code");
    case TOverviewColumn::Clients:
        return tr("Klanten");
    case TOverviewColumn::Turnover:
        return tr("Omzet");
    case TOverviewColumn::Amount:
        return clientListing ? tr("Btw-bedrag") : tr("Bedrag");
    case TOverviewColumn::Remark:
        return tr("Opmerking");
    case TOverviewColumn::Vies:
        return tr("VIES");
    }
    return {};
}

// Sorts while selection, current row and opened declarations stay with their items. Views keep
// these as persistent indexes, which hold row numbers and would point at other items after the
// sort. Each is therefore turned into a place first, and into an index again afterwards: a client
// that moves from row 0 to row 5 has its index moved to row 5.
void TOverviewModel::Reorder(TOverviewColumn column, bool descending) {
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Taken after the signal above, because selection models may create persistent indexes in
    // answer to it, and those must be carried over too.
    const QModelIndexList before = persistentIndexList();
    std::vector<std::pair<TOverviewPlace, int>> places;
    places.reserve(before.size());
    for (const QModelIndex& index : before)
        places.emplace_back(PlaceAt(index), index.column());
    // Has to stand between the two loops: PlaceAt needs the old row order and IndexOf the new one.
    Overview_.SortBy(column, descending);
    QModelIndexList after;
    after.reserve(before.size());
    for (const auto& [place, indexColumn] : places)
        after << IndexOf(place, indexColumn);
    // The two lists must match item by item, which holds because every old index yields exactly
    // one new one, be it an invalid one.
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TOverviewModel::sort(int column, Qt::SortOrder order) {
    // Qt uses column -1 for no sorting; the rows then keep the order they have.
    if (column < 0 || column >= kOverviewColumnCount)
        return;
    Reorder(static_cast<TOverviewColumn>(column), order == Qt::DescendingOrder);
}

// To be called when VIES answers have come in. The overview is told first, so that the sort or the
// repaint below works with the new answers. New answers move rows only when the VIES column is the
// sort key.
void TOverviewModel::ViesAnswersChanged() {
    Overview_.ViesAnswersChanged();
    if (Overview_.SortColumn() == TOverviewColumn::Vies) {
        Reorder(TOverviewColumn::Vies, Overview_.SortDescending());
        return;
    }
    const int last = kOverviewColumnCount - 1;
    // Reports just the last column of the declaration rows, so it reaches the VIES cells only as
    // long as that column comes last. Without rows there is no valid index to report.
    if (Overview_.DeclRows() > 0)
        Q_EMIT dataChanged(index(0, last), index(Overview_.DeclRows() - 1, last));
}

// New problems alter the remarks, so the rows need sorting again only when the remark column is
// the sort key.
void TOverviewModel::ProblemsChanged() {
    if (Overview_.SortColumn() == TOverviewColumn::Remark) {
        Reorder(Overview_.SortColumn(), Overview_.SortDescending());
        return;
    }
    // The rows stay where they are: only their remarks and colours change. Declarations say
    // so; the clients' rows are left to the view to repaint, as a change over a million rows
    // makes a tree view walk every one of them.
    const int last = kOverviewColumnCount - 1;
    if (Overview_.DeclRows() > 0)
        Q_EMIT dataChanged(index(0, 0), index(Overview_.DeclRows() - 1, last));
}

// A search changes which rows exist, not just their order, so the model is reset. Views lose their
// selection and opened declarations by this, and a caller that wants them back has to restore
// them.
void TOverviewModel::Search(const QString& text) {
    beginResetModel();
    Overview_.Search(text.toStdString());
    endResetModel();
}

// ---- Problems ----

TProblemsModel::TProblemsModel(const TOverview& overview, QObject* parent)
    : QAbstractTableModel(parent), Overview_(overview) {}

// A valid parent means a cell of the table, and cells have no children here.
int TProblemsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Overview_.Problems().size());
}

int TProblemsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TProblemsModel::data(const QModelIndex& index, int role) const {
    // An index kept from a longer list gives an empty value instead of reading past the end.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TProblem& p = Overview_.Problems()[index.row()];
    const bool refused = p.Kind == TProblemKind::Refused;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case KindCol:
            return refused ? tr("Wordt geweigerd") : tr("Nakijken");
        case DeclCol:
            // A negative declaration index marks a problem that belongs to no single declaration;
            // it then concerns either the sender or the submission as a whole.
            if (p.DeclIndex >= 0)
                return Q("BE" + p.DeclVatN + ", " + PeriodText(p.Period));
            return p.AboutSender ? tr("Afzender") : tr("Hele indiening");
        case ClientCol:
            return Q(p.ClientVatN);
        case TextCol:
            return Q(p.Text);
        default:
            return {};
        }
    case Qt::ForegroundRole:
        if (index.column() == KindCol)
            return QBrush(refused ? kRefusedColor : kLookColor);
        return {};
    case Qt::ToolTipRole:
        // Rich text, so that a long sentence wraps.
        return QStringLiteral("<p>") + Q(p.Text).toHtmlEscaped() + QStringLiteral("</p>");
    default:
        return {};
    }
}

QVariant TProblemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case KindCol:
        return tr("Soort");
    case DeclCol:
        return tr("Aangifte");
    case ClientCol:
        return tr("Klant");
    case TextCol:
        return tr("Probleem");
    default:
        return {};
    }
}

// The model keeps no copy of the problems, so a bare reset is enough to make the views ask for the
// count and the cells again. Call it once the overview holds its new problems.
void TProblemsModel::Reload() {
    beginResetModel();
    endResetModel();
}

} // namespace lisvert
