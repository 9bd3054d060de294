#include "journal/journal_model.h"

#include <algorithm>

#include "common/utf8.h"
#include "translations/translations.h"

namespace {

QString qtText(const std::string& text) {
    return QString::fromStdString(text);
}

// A name or a number may come from a contacts file.
QString fileWords(const std::string& text) {
    return QString::fromStdString(utf8::printablePrefix(text));
}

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
    return words.value_or(utf8::printablePrefix(entry.deliveryState));
}

}  // namespace

void JournalModel::reset(journal::Journal* journal, const QString& search) {
    beginResetModel();
    journal_ = journal;
    search_ = search.trimmed().toStdString();
    rows_.clear();
    shown_.clear();
    error_.clear();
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
    shown_.assign(rows_.size(), std::nullopt);
    error_.clear();
    exhausted_ = exhausted || journal_ == nullptr;
    endResetModel();
}

void JournalModel::append(std::vector<journal::Entry> rows) {
    if (rows.empty()) {
        return;
    }
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (journal::Entry& entry : rows) {
        rows_.push_back(std::move(entry));
        shown_.emplace_back();
    }
    endInsertRows();
}

void JournalModel::refresh() {
    if (!journal_) {
        return;
    }
    const int wanted = std::max(static_cast<int>(rows_.size()), kPage);
    std::string error;
    std::vector<journal::Entry> rows = journal_->page(search_, 0, wanted, &error);
    if (!error.empty() && error_.empty()) {
        error_ = error;
    }
    beginResetModel();
    rows_ = std::move(rows);
    shown_.assign(rows_.size(), std::nullopt);
    exhausted_ = static_cast<int>(rows_.size()) < wanted;
    endResetModel();
}

int JournalModel::rowOf(std::int64_t id) const {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (rows_[row].id == id) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

const journal::Entry* JournalModel::entryAt(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)]
                                                            : nullptr;
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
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
        texts = shownTexts(rows_[static_cast<std::size_t>(index.row())]);
    }
    return (*texts)[index.column()];
}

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
        texts[kResult] += entry.doubtful.size() == 1
                              ? tr("; часть %1 могла дойти").arg(labels.join(", "))
                              : tr("; части %1 могли дойти").arg(labels.join(", "));
    }
    texts[kDelivery] = shown(deliveryText(gates_, entry));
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
    const std::int64_t before = rows_.empty() ? 0 : rows_.back().id;
    std::string error;
    std::vector<journal::Entry> page = journal_->page(search_, before, kPage, &error);
    if (!error.empty() && error_.empty()) {
        error_ = error;
    }
    exhausted_ = static_cast<int>(page.size()) < kPage;
    append(std::move(page));
}
