#pragma once

// Qt first: moc, which reads this header, needs the library's configuration before the
// model's headers (see MainFrm.h).
#include <QAbstractItemModel>
#include <QAbstractTableModel>
#include <QFont>

#include "app/Overview.h"

namespace lisvert {

// The declarations and, under each, its clients, as a tree for a view. Every row is made when
// the view asks for it, from the overview, so a model of a million clients costs the view
// only the rows it shows. Sorting and the search go to the overview.
class TOverviewModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit TOverviewModel(TOverview& overview, QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Shows only what matches text (see TOverview::Search).
    void Search(const QString& text);
    // The row of a declaration (place.Client -1) or of a client; invalid when hidden.
    QModelIndex IndexOf(TOverviewPlace place, int column = 0) const;
    // The declaration and client of a row.
    TOverviewPlace PlaceAt(const QModelIndex& index) const;
    // The overview took new problems: marks, remarks and an order by them change. The view
    // must repaint the clients' rows (see the definition).
    void ProblemsChanged();
    // The overview's VIES answers changed (see ProblemsChanged for the clients' rows).
    void ViesAnswersChanged();

    // The listing type in words.
    static QString ListingName(TDeclType type);
    // The VIES counts as "2 geldig, 1 niet geldig, ...": a count of 0 is left out.
    static QString ViesCountsText(const TViesCounts& counts);

    // The font of the view, which bold declarations and italic clients left out vary.
    QFont Font;

private:
    // The remark cell's text; full: in whole sentences.
    QString Remark(TOverviewPlace place, bool full = false) const;
    // The VIES cell's text, and its data for the other roles.
    QString ViesText(TOverviewPlace place) const;
    QVariant ViesData(TOverviewPlace place, int role) const;
    // Reorders the rows and moves the persistent indexes (the view's expanded and current
    // rows) along.
    void Reorder(TOverviewColumn column, bool descending);

    TOverview& Overview_;
};

// The review's problems, one per row: kind, declaration, client, sentence.
class TProblemsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn { KindCol, DeclCol, ClientCol, TextCol, ColumnCount };

    explicit TProblemsModel(const TOverview& overview, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The overview took new problems.
    void Reload();

private:
    const TOverview& Overview_;
};

} // namespace lisvert
