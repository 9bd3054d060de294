#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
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
    const journal::Entry* entryAt(int row) const;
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
    QStringList shownTexts(const journal::Entry& entry) const;
    // A plain layer's text as shown, looked up once: results, states and
    // gates repeat from row to row.
    const QString& shown(const std::string& text) const;

    std::span<const gates::GateRow> gates_;
    journal::Journal* journal_ = nullptr;
    std::string search_;
    std::vector<journal::Entry> rows_;
    // Their texts as shown, made when a row is first drawn: the table asks
    // for them at every paint, and only the rows on the screen need them.
    mutable std::vector<std::optional<QStringList>> shown_;
    mutable QHash<QString, QString> translated_;
    bool exhausted_ = true;
    std::string error_;
};
