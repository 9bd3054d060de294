#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "gates/logic/gate_table.h"

#include "journal/logic/journal.h"

// The journal's records, newest first, read a page at a time as the table
// scrolls to them, so that a long history opens as fast as a short one.
class JournalModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kTime, kRecipient, kGate, kParts, kResult, kDelivery, kColumns };
    // About a screen of the window's table: more come as it scrolls.
    static constexpr int kPage = 20;

    JournalModel(std::span<const gates::GateRow> gates, QObject* parent)
        : QAbstractTableModel(parent), gates_(gates) {}

    // Reads from the first page again, with the search (empty: every record).
    void reset(journal::Journal* journal, const QString& search);
    // The rows found for the search, read elsewhere; when exhausted, the
    // table asks for no more of them.
    void show(journal::Journal* journal, const QString& search, std::vector<journal::Entry> rows,
              bool exhausted);
    // Rows found later for the same search, below those shown.
    void append(std::vector<journal::Entry> rows);
    // The rows shown read again from the newest, as many as were read.
    void refresh();
    const std::string& search() const { return search_; }
    // A send to several recipients shows as one row, its record the newest
    // of them, that opens into a row for each (without a search: a search
    // shows each record found).
    const journal::Entry* entryAt(int row) const;
    // The send to several recipients whose row it is, or 0.
    std::int64_t batchAt(int row) const;
    // Opens or closes the recipients of that row's send.
    void toggle(int row);
    // The row of the record, or -1.
    int rowOf(std::int64_t id) const;
    // The first reading error met since the last reset, or empty.
    const std::string& error() const { return error_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    // A row: a record, or the one row of a send to several recipients.
    struct Line {
        std::size_t entry;
        bool head;
    };
    QStringList shownTexts(const journal::Entry& entry) const;
    QStringList headTexts(const journal::Entry& entry) const;
    void layOut();
    // The rows of the records from `from` on, after those of the records before.
    std::vector<Line> linesOf(std::size_t from);
    // A plain layer's text as shown, looked up once: results, states and
    // gates repeat from row to row.
    const QString& shown(const std::string& text) const;

    std::span<const gates::GateRow> gates_;
    journal::Journal* journal_ = nullptr;
    std::string search_;
    std::vector<journal::Entry> rows_;
    std::vector<Line> lines_;
    // The sends to several recipients that have their row already.
    std::set<std::int64_t> seen_;
    std::set<std::int64_t> expanded_;
    // Their texts as shown, made when a row is first drawn: the table asks
    // for them at every paint, and only the rows on the screen need them.
    mutable std::vector<std::optional<QStringList>> shown_;
    mutable QHash<QString, QString> translated_;
    bool exhausted_ = true;
    std::string error_;
};
