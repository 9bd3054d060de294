/*
 * Turns a modem's refusal into one line for the user: words for the error and the code as the
 * modem reported it. Two tables pair error numbers with words marked for translation, one for +CME
 * ERROR and one for +CMS ERROR. They stay apart because a number can differ between them: 30 is a
 * missing network in the first and an unknown subscriber in the second. modemErrorText picks the
 * table by how the answer ended, and composed::fill joins the words and the code under one
 * template.
 */
#include "gates/logic/modem_errors.h"

#include <utility>

#include "common/composed.h"
#include "common/utf8.h"

namespace gates {

namespace {

using Named = std::pair<int, const char*>;

// 3GPP TS 27.007 §9.2: the equipment's and the SIM's.
constexpr Named kCme[] = {
    {3, PARLINO_TR_NOOP("Messages", "операция не разрешена")},
    {4, PARLINO_TR_NOOP("Messages", "операция не поддерживается")},
    {5, PARLINO_TR_NOOP("Messages", "модем заблокирован для других SIM-карт (нужен PH-SIM PIN)")},
    {10, PARLINO_TR_NOOP("Messages", "SIM-карта не вставлена")},
    {11, PARLINO_TR_NOOP("Messages", "нужен PIN-код SIM-карты")},
    {12, PARLINO_TR_NOOP("Messages", "SIM-карта заблокирована: нужен PUK-код")},
    {13, PARLINO_TR_NOOP("Messages", "сбой SIM-карты")},
    {14, PARLINO_TR_NOOP("Messages", "SIM-карта занята")},
    {15, PARLINO_TR_NOOP("Messages", "SIM-карта не подходит")},
    {16, PARLINO_TR_NOOP("Messages", "неверный PIN-код")},
    {17, PARLINO_TR_NOOP("Messages", "нужен PIN2-код")},
    {18, PARLINO_TR_NOOP("Messages", "нужен PUK2-код")},
    {20, PARLINO_TR_NOOP("Messages", "память заполнена")},
    {30, PARLINO_TR_NOOP("Messages", "нет сети")},
    {31, PARLINO_TR_NOOP("Messages", "сеть не ответила вовремя")},
    {32, PARLINO_TR_NOOP("Messages", "сеть не разрешает: только экстренные вызовы")},
    {100, PARLINO_TR_NOOP("Messages", "неизвестная ошибка")},
};

// 3GPP TS 24.011 and TS 27.005 §3.2.5: the network's and the modem's.
constexpr Named kCms[] = {
    {1, PARLINO_TR_NOOP("Messages", "номер не существует")},
    {8, PARLINO_TR_NOOP("Messages", "оператор запретил отправку")},
    {10, PARLINO_TR_NOOP("Messages", "отправка запрещена (запрет вызовов)")},
    {21, PARLINO_TR_NOOP("Messages", "сеть отклонила сообщение")},
    {27, PARLINO_TR_NOOP("Messages", "номер получателя не обслуживается")},
    {28, PARLINO_TR_NOOP("Messages", "абонент неизвестен сети")},
    {29, PARLINO_TR_NOOP("Messages", "сеть отклонила услугу")},
    {30, PARLINO_TR_NOOP("Messages", "неизвестный абонент")},
    {38, PARLINO_TR_NOOP("Messages", "сеть не работает")},
    {41, PARLINO_TR_NOOP("Messages", "временный сбой сети")},
    {42, PARLINO_TR_NOOP("Messages", "сеть перегружена")},
    {47, PARLINO_TR_NOOP("Messages", "у сети нет ресурсов")},
    {50, PARLINO_TR_NOOP("Messages", "услуга SMS не подключена")},
    {69, PARLINO_TR_NOOP("Messages", "сеть не поддерживает услугу")},
    {96, PARLINO_TR_NOOP("Messages", "в сообщении нет обязательных сведений")},
    {111, PARLINO_TR_NOOP("Messages", "ошибка протокола")},
    {300, PARLINO_TR_NOOP("Messages", "сбой модема")},
    {302, PARLINO_TR_NOOP("Messages", "операция не разрешена")},
    {303, PARLINO_TR_NOOP("Messages", "операция не поддерживается")},
    {304, PARLINO_TR_NOOP("Messages", "модем не принял PDU")},
    {310, PARLINO_TR_NOOP("Messages", "SIM-карта не вставлена")},
    {311, PARLINO_TR_NOOP("Messages", "нужен PIN-код SIM-карты")},
    {312, PARLINO_TR_NOOP("Messages", "модем заблокирован для других SIM-карт (нужен PH-SIM PIN)")},
    {313, PARLINO_TR_NOOP("Messages", "сбой SIM-карты")},
    {314, PARLINO_TR_NOOP("Messages", "SIM-карта занята")},
    {315, PARLINO_TR_NOOP("Messages", "SIM-карта не подходит")},
    {316, PARLINO_TR_NOOP("Messages", "SIM-карта заблокирована: нужен PUK-код")},
    {322, PARLINO_TR_NOOP("Messages", "память заполнена")},
    {330, PARLINO_TR_NOOP("Messages", "номер SMS-центра неизвестен")},
    {331, PARLINO_TR_NOOP("Messages", "нет сети")},
    {332, PARLINO_TR_NOOP("Messages", "сеть не ответила вовремя")},
    {500, PARLINO_TR_NOOP("Messages", "неизвестная ошибка")},
};

// Walks the table from its start and returns the first match, so the rows need no order, and a
// number entered twice would show the words of its upper row. Taking the array by reference keeps
// its length N, which lets one function serve both tables. Null means that the code has no row,
// and the caller must supply other words.
template <std::size_t N>
const char* nameOf(const Named (&table)[N], int code) {
    for (const auto& [number, name] : table) {
        if (number == code) {
            return name;
        }
    }
    return nullptr;
}

}  // namespace

std::string modemErrorText(const at::Answer& answer) {
    using End = at::Answer::End;
    const bool cms = answer.end == End::CmsError;
    if (!cms && answer.end != End::CmeError) {
        // An ending that is neither CmsError nor CmeError has no table to look in, so the words
        // are fixed and ERROR stands where the code would.
        return composed::fill(composed::kModemRefused,
                              {PARLINO_TR_NOOP("Messages", "команда не выполнена"), "ERROR"});
    }
    // A negative code marks an answer without a number: the modem's own words are shown instead,
    // passed through printablePrefix with a limit of 80.
    const std::string said =
        std::string(cms ? "+CMS ERROR: " : "+CME ERROR: ") +
        (answer.code >= 0 ? std::to_string(answer.code) : utf8::printablePrefix(answer.words, 80));
    // Code 10 after +CME ERROR finds the SIM not inserted, while after +CMS ERROR it finds sending
    // barred. A negative code skips the search; that case and an unlisted number, say 999, both
    // leave name null for the general words below.
    const char* name = answer.code < 0 ? nullptr
                       : cms           ? nameOf(kCms, answer.code)
                                       : nameOf(kCme, answer.code);
    return composed::fill(composed::kModemRefused,
                          {name ? name : PARLINO_TR_NOOP("Messages", "ошибка без описания"), said});
}

}  // namespace gates
