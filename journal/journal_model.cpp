/*
 * Shows journal records as a table in which the records of one send to several recipients fold
 * under a single row. The records lie in one list as read; a second list of lines points into it
 * by index, a line being either a record or the head of a batch, and a third list of the same
 * length holds the texts made so far. Every change of the records rebuilds or extends the lines,
 * with the batches that already have a head remembered between pages. Fetching goes on below the
 * last record read until a page comes back short. A search turns the folding off.
 */
#include "journal/journal_model.h"

#include <algorithm>

#include "common/utf8.h"
#include "gates/logic/recipients.h"
#include "translations/translations.h"

namespace {

QString qtText(const std::string& text) {
    return QString::fromStdString(text);
}

// A name or a number may come from a contacts file.
QString fileWords(const std::string& text) {
    return QString::fromStdString(utf8::printablePrefix(text));
}

// A gate missing from the table is shown by the name in its record. The pointer may lead into name
// itself, so it must be used while that string lives.
const char* gateCaption(std::span<const gates::GateRow> gates, const std::string& name) {
    const gates::GateRow* row = gates::rowNamed(gates, name);
    return row ? row->optionsCaption : name.c_str();
}

// A followed message's state in the words of its gate, the recipient's
// error cut for the cell.
std::string deliveryText(std::span<const gates::GateRow> gates, const journal::Entry& entry) {
    const gates::GateRow* row = gates::rowNamed(gates, entry.gate);
    std::optional<std::string> words;
    if (row && row->followUp && row->followUp->words) {
        words =
            row->followUp->words(entry.deliveryState, utf8::printablePrefix(entry.deliveryError));
    }
    // The raw state stands in when the gate is unknown, has no follow-up, or has no words for this
    // state.
    return words.value_or(utf8::printablePrefix(entry.deliveryState));
}

}  // namespace

void JournalModel::reset(journal::Journal* journal, const QString& search) {
    beginResetModel();
    journal_ = journal;
    search_ = search.trimmed().toStdString();
    rows_.clear();
    layOut();
    error_.clear();
    // Without a journal the model counts as exhausted, which makes the fetchMore() below return
    // before it touches journal_.
    exhausted_ = journal_ == nullptr;
    endResetModel();
    fetchMore({});
}

void JournalModel::show(journal::Journal* journal, const QString& search,
                        std::vector<journal::Entry> rows, bool exhausted) {
    beginResetModel();
    journal_ = journal;
    search_ = search.trimmed().toStdString();
    rows_ = std::move(rows);
    layOut();
    error_.clear();
    exhausted_ = exhausted || journal_ == nullptr;
    endResetModel();
}

void JournalModel::append(std::vector<journal::Entry> rows) {
    if (rows.empty()) {
        return;
    }
    // Only the records from here on are laid out. Lines hold indexes and not pointers, so those
    // already made stay right when rows_ grows and moves.
    const std::size_t from = rows_.size();
    for (journal::Entry& entry : rows) {
        rows_.push_back(std::move(entry));
    }
    // Records of a send already shown closed add no rows.
    std::vector<Line> added = linesOf(from);
    if (added.empty()) {
        return;
    }
    const int first = static_cast<int>(lines_.size());
    beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
    lines_.insert(lines_.end(), added.begin(), added.end());
    // The new slots come empty and the texts already made are kept. shown_ must stay as long as
    // lines_, since data() checks its row against shown_ and then indexes both.
    shown_.resize(lines_.size());
    endInsertRows();
}

void JournalModel::refresh() {
    if (!journal_) {
        return;
    }
    // With 45 records read, 45 are asked for again; if 30 come back, the journal has no more and
    // the model is exhausted. With none read yet, a full page is asked for.
    const int wanted = std::max(static_cast<int>(rows_.size()), kPage);
    std::string error;
    std::vector<journal::Entry> rows = journal_->page(search_, 0, wanted, &error);
    if (!error.empty() && error_.empty()) {
        error_ = error;
    }
    beginResetModel();
    rows_ = std::move(rows);
    layOut();
    exhausted_ = static_cast<int>(rows_.size()) < wanted;
    endResetModel();
}

void JournalModel::layOut() {
    // Batches remembered from the former layout would get no head row in the new one.
    seen_.clear();
    lines_ = linesOf(0);
    shown_.assign(lines_.size(), std::nullopt);
}

// A batch of 0 is a send on its own. Records with batches 7, 7, 0 give two lines while 7 is
// closed: its head, pointing at record 0, and record 2. With 7 open they give four: the head, then
// records 0, 1 and 2.
std::vector<JournalModel::Line> JournalModel::linesOf(std::size_t from) {
    std::vector<Line> lines;
    const bool grouped = search_.empty();
    for (std::size_t i = from; i < rows_.size(); ++i) {
        const std::int64_t batch = grouped ? rows_[i].batch : 0;
        if (batch != 0 && seen_.insert(batch).second) {
            lines.push_back({i, true});
        }
        if (batch == 0 || expanded_.count(batch)) {
            lines.push_back({i, false});
        }
    }
    return lines;
}

void JournalModel::toggle(int row) {
    const std::int64_t batch = batchAt(row);
    if (batch == 0) {
        return;
    }
    // erase() returns how many it removed, so 0 means the batch was closed and is to be opened.
    // The set outlives a reset, so an open batch stays open when the journal is read again.
    if (!expanded_.erase(batch)) {
        expanded_.insert(batch);
    }
    beginResetModel();
    layOut();
    endResetModel();
}

// The record's own row wins; while its batch is closed, the row of the batch's head is given
// instead. A head shares its record with the first row under it, so an id is matched only on rows
// that are not heads.
int JournalModel::rowOf(std::int64_t id) const {
    int head = -1;
    for (std::size_t row = 0; row < lines_.size(); ++row) {
        const journal::Entry& entry = rows_[lines_[row].entry];
        if (!lines_[row].head && entry.id == id) {
            return static_cast<int>(row);
        }
        if (lines_[row].head && head < 0 &&
            std::any_of(rows_.begin(), rows_.end(), [&](const journal::Entry& e) {
                return e.id == id && e.batch == entry.batch;
            })) {
            head = static_cast<int>(row);
        }
    }
    return head;
}

// The pointer leads into rows_ and is good only until the records change: copy what is needed
// before a reset, refresh or append.
const journal::Entry* JournalModel::entryAt(int row) const {
    return row >= 0 && row < static_cast<int>(lines_.size())
               ? &rows_[lines_[static_cast<std::size_t>(row)].entry]
               : nullptr;
}

std::int64_t JournalModel::batchAt(int row) const {
    const journal::Entry* entry = entryAt(row);
    return entry && lines_[static_cast<std::size_t>(row)].head ? entry->batch : 0;
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int JournalModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || index.row() < 0 ||
        index.row() >= static_cast<int>(shown_.size()) || index.column() >= kColumns) {
        return {};
    }
    std::optional<QStringList>& texts = shown_[static_cast<std::size_t>(index.row())];
    if (!texts) {
        const Line& line = lines_[static_cast<std::size_t>(index.row())];
        const journal::Entry& entry = rows_[line.entry];
        texts = line.head ? headTexts(entry) : shownTexts(entry);
        if (!line.head && entry.batch != 0 && search_.empty()) {
            (*texts)[kRecipient].prepend(QStringLiteral("    "));
        }
    }
    return (*texts)[index.column()];
}

// The reference lies in the hash and may not outlast the next insertion, so callers copy the text
// at once.
const QString& JournalModel::shown(const std::string& text) const {
    const QString key = qtText(text);
    auto found = translated_.constFind(key);
    if (found == translated_.constEnd()) {
        found = translated_.insert(key, translations::message(text));
    }
    return *found;
}

QStringList JournalModel::shownTexts(const journal::Entry& entry) const {
    QStringList texts(kColumns);
    texts[kTime] = translations::shownTime(entry.time);
    texts[kRecipient] =
        entry.name.empty() ? fileWords(entry.number)
                           : fileWords(entry.name) + QStringLiteral(", ") + fileWords(entry.number);
    texts[kGate] = shown(gateCaption(gates_, entry.gate));
    texts[kParts] = tr("%1 из %2").arg(entry.confirmed.size()).arg(entry.parts.size());
    texts[kResult] = shown(entry.result);
    if (!entry.doubtful.empty()) {
        QStringList labels;
        for (int label : entry.doubtful) {
            labels << QString::number(label);
        }
        // Doubtful parts 2 and 3 add "; части 2, 3 могли дойти" after the result.
        texts[kResult] += entry.doubtful.size() == 1
                              ? tr("; часть %1 могла дойти").arg(labels.join(", "))
                              : tr("; части %1 могли дойти").arg(labels.join(", "));
    }
    texts[kDelivery] = shown(deliveryText(gates_, entry));
    return texts;
}

QStringList JournalModel::headTexts(const journal::Entry& entry) const {
    QStringList texts(kColumns);
    texts[kTime] = translations::shownTime(entry.time);
    // The size comes from the journal, as rows_ may hold only some of the batch's records so far.
    // Parts, result and delivery stay blank in a head row, since they differ from one recipient to
    // another.
    const long long many = journal_ ? journal_->batchSize(entry.batch) : 0;
    QString recipients;
    switch (gates::russianPlural(many)) {
        case gates::Plural::One:
            recipients = tr("%1 получатель").arg(many);
            break;
        case gates::Plural::Few:
            recipients = tr("%1 получателя").arg(many);
            break;
        case gates::Plural::Many:
            recipients = tr("%1 получателей").arg(many);
            break;
    }
    // The sign of a tree's branch: closed or open.
    texts[kRecipient] =
        (expanded_.count(entry.batch) ? QStringLiteral("▾ ") : QStringLiteral("▸ ")) + recipients;
    texts[kGate] = shown(gateCaption(gates_, entry.gate));
    return texts;
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
        case kTime:
            return tr("Время");
        case kRecipient:
            return tr("Получатель");
        case kGate:
            return tr("Шлюз");
        case kParts:
            return tr("Части");
        case kResult:
            return tr("Результат");
        case kDelivery:
            return tr("Доставка");
        default:
            return {};
    }
}

bool JournalModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !exhausted_;
}

void JournalModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) {
        return;
    }
    // 0 asks for the newest records; otherwise the page continues below the oldest one read.
    const std::int64_t before = rows_.empty() ? 0 : rows_.back().id;
    std::string error;
    std::vector<journal::Entry> page = journal_->page(search_, before, kPage, &error);
    if (!error.empty() && error_.empty()) {
        error_ = error;
    }
    // Judged before the page is moved away. A full page of 20 leaves the question open, and if
    // nothing follows, the next fetch comes back empty and settles it.
    exhausted_ = static_cast<int>(page.size()) < kPage;
    append(std::move(page));
}
