/*
 * Holds the Russian wording of messages that have gaps, and declares the two functions that work
 * on it. A message is made by giving fill() a pattern and its pieces in the order of the markers,
 * so only that order ties a caller to a pattern. Some patterns are clauses made to stand inside a
 * gap of another, so a finished text may hold several layers. The text does not say which pattern
 * made it. The fixed words around the gaps are all there is to recognise it by, and the order of
 * patterns() settles the cases where several fit.
 */
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "common/tr_mark.h"

// Messages put together from pieces: the plain layer fills a marked pattern,
// and the window that shows the message finds the pattern again among
// patterns() to translate it and its pieces.
namespace composed {

// Takes what went wrong, the file and the reason. describe() in data_folder.cpp joins the same
// shape by hand, so a change to the quotes, colon or spaces here would stop its messages from
// fitting this pattern.
inline constexpr const char* kAboutFile = PARLINO_TR_NOOP("Messages", "%1 «%2»: %3");
// The fixed text is just ": ", so this fits nearly any message with a colon in it. "ошибка: нет
// связи" fits both this and kFailure, and has to be tried against kFailure first.
inline constexpr const char* kDetail = PARLINO_TR_NOOP("Messages", "%1: %2");
// The quotes belong to the pattern, so the file name is passed bare.
inline constexpr const char* kNoWriteRight =
    PARLINO_TR_NOOP("Messages", "Нет права на запись в файл «%1»; он оставлен как был");
inline constexpr const char* kUnreadAtStart =
    PARLINO_TR_NOOP("Messages", "Файл «%1» не удалось прочитать при запуске; он оставлен как был");
// %2 is a predicate in the middle of the sentence, not a reason after a colon: with "повреждён" it
// reads "Файл настроек «a» повреждён; он сохранён как «b»".
inline constexpr const char* kSettingsFileKept =
    PARLINO_TR_NOOP("Messages", "Файл настроек «%1» %2; он сохранён как «%3»");
inline constexpr const char* kSettingsUnread = PARLINO_TR_NOOP(
    "Messages", "Не прочитаны значения настроек: %1; для них взяты значения по умолчанию");
inline constexpr const char* kNotContacts =
    PARLINO_TR_NOOP("Messages", "%1 — не файл с контактами.");
// %2 is in megabytes because the unit is fixed text; a limit kept in bytes has to be divided
// before it is passed.
inline constexpr const char* kContactsTooBig =
    PARLINO_TR_NOOP("Messages", "Файл %1 слишком велик для файла контактов: больше %2 МБ.");
// %3 counts the contacts left out, not those in the file, and %4 names the first of these. The
// last sentence promises a copy in the future tense, so the message is true only while the book
// has not yet been written.
inline constexpr const char* kBookFull =
    PARLINO_TR_NOOP("Messages",
                    "Телефонная книга вмещает %1 контактов. Из файла «%2» не загружено "
                    "контактов: %3, первый из них — «%4». Файл будет целиком сохранён рядом как "
                    "«%5» перед первой записью книги.");
inline constexpr const char* kExportOverBook = PARLINO_TR_NOOP(
    "Messages", "«%1» — файл самой телефонной книги. Выберите для экспорта другое имя.");
// Groups of contacts.
inline constexpr const char* kGroupsFileUnread = PARLINO_TR_NOOP(
    "Messages",
    "Файл групп контактов «%1» не прочитан: %2. Группы пока пусты; при первом их изменении "
    "файл будет отложен рядом с расширением .bad.");
// Starts in lower case and has no full stop because it reads as the %2 of kGroupsFileUnread, which
// supplies the colon before it and the stop after it. kGroupsFileField is built the same way.
inline constexpr const char* kGroupsFileSyntax =
    PARLINO_TR_NOOP("Messages", "в нём нет верного JSON (ошибка около байта %1)");
inline constexpr const char* kGroupsFileField =
    PARLINO_TR_NOOP("Messages", "в нём нет поля «%1» нужного вида");
// Says that nothing was sent, so groups have to be looked up before the first message leaves. The
// same holds for the next two patterns.
inline constexpr const char* kUnknownGroup =
    PARLINO_TR_NOOP("Messages", "Группы «%1» нет в телефонной книге. Ничего не отправлено.");
inline constexpr const char* kGroupWithoutNumbers = PARLINO_TR_NOOP(
    "Messages", "В группе «%1» нет ни одного контакта с номером. Ничего не отправлено.");
inline constexpr const char* kNoGroupName =
    PARLINO_TR_NOOP("Messages", "Получатель %1: после «@» нет имени группы. Ничего не отправлено.");
inline constexpr const char* kImportOverLimit =
    PARLINO_TR_NOOP("Messages", "Не поместилось (в книге не больше %1 контактов)");
// %1 opens the sentence and has to name the kind of record that "такая запись" then refers to.
inline constexpr const char* kImportUnreadable =
    PARLINO_TR_NOOP("Messages", "%1 (первая такая запись — в строке %2).");
// The limit comes first and the count second: {"20", "3", "Иван"} reads as three contacts with
// numbers over 20 characters. Swapped numbers would still make a smooth sentence, so the mistake
// would not show.
inline constexpr const char* kImportLongNumbers = PARLINO_TR_NOOP(
    "Messages", "Не добавлено, номер длиннее %1 знаков: %2 (первый такой контакт — «%3»).");
// %1 counts names, while the lost count of cp1251::fromUtf8Folded() counts characters. A name with
// two lost letters adds one here, not two.
inline constexpr const char* kImportLossyNames =
    PARLINO_TR_NOOP("Messages",
                    "Имена, в которых буквы вне кодировки Windows-1251 заменены на «?»: %1 "
                    "(первое — «%2»).");
inline constexpr const char* kImportExtensionsDropped = PARLINO_TR_NOOP(
    "Messages", "Добавочные номера отброшены (книга их не хранит): %1 (первый — у «%2»).");
inline constexpr const char* kConnected =
    PARLINO_TR_NOOP("Messages", "Соединение с сервером %1:%2 установлено");
inline constexpr const char* kProgress = PARLINO_TR_NOOP("Messages", "Отправлено %1 из %2");
inline constexpr const char* kPartInDoubt =
    PARLINO_TR_NOOP("Messages", "Часть %1 могла уйти: сервер не успел её подтвердить");
// %1 counts characters as cp1251::encode() replaces them: a character stored as a surrogate pair
// becomes one "?", so it counts once. Question marks already in the text are not losses.
inline constexpr const char* kLostCharacters =
    PARLINO_TR_NOOP("Messages",
                    "Этот шлюз передаёт только символы Windows-1251: %1 символов сообщения "
                    "уйдут как «?». Отправить всё равно?");
inline constexpr const char* kManyParts =
    PARLINO_TR_NOOP("Messages", "Сообщение займёт %1 SMS. Отправить их все?");
// Two pieces fill three places, as %1 is used twice: {"7", "5"} gives "займёт 7 SMS, больше 5" and
// then "--max-parts 7", the smallest limit that lets the message through.
inline constexpr const char* kCommandManyParts = PARLINO_TR_NOOP(
    "Messages", "сообщение займёт %1 SMS, больше %2; чтобы отправить его, задайте --max-parts %1");
// %1 is the option and %2 the value as it was given. Zero is refused too, since the text asks for
// more than zero.
inline constexpr const char* kNotAPartCount =
    PARLINO_TR_NOOP("Messages", "Параметру %1 нужно целое число больше нуля, а не «%2»");
inline constexpr const char* kGatewayClosedSince =
    PARLINO_TR_NOOP("Messages", "Шлюз оператора закрыт с %1");
inline constexpr const char* kGatewayClosing =
    PARLINO_TR_NOOP("Messages", "Шлюз оператора закроется %1");
inline constexpr const char* kJournalCorrupt = PARLINO_TR_NOOP(
    "Messages", "Журнал «%1» повреждён; до конца работы он открыт только для чтения");
inline constexpr const char* kJournalNotOpened =
    PARLINO_TR_NOOP("Messages", "Журнал «%1» не открыт: %2");
inline constexpr const char* kJournalNotSetAside =
    PARLINO_TR_NOOP("Messages", "Журнал «%1» повреждён и не отложен: %2");
// In the past tense, so it is true only once the damaged journal has its new name. Here %2 is that
// name; in kJournalNotSetAside, for the case where the move failed, %2 is the reason.
inline constexpr const char* kJournalSetAside = PARLINO_TR_NOOP(
    "Messages", "Журнал «%1» был повреждён; он сохранён как «%2», начат новый журнал");
inline constexpr const char* kJournalNewer = PARLINO_TR_NOOP(
    "Messages", "Журнал «%1» записан более новой версией программы; он открыт только для чтения");
inline constexpr const char* kJournalNoWriteRight =
    PARLINO_TR_NOOP("Messages", "Журнал «%1» открыт только для чтения: нет права записи");
// This text also fits kJournalNotWritten, with "он открыт только для чтения" as the reason. Having
// more fixed text, this one comes earlier in patterns() and is found whole.
inline constexpr const char* kJournalReadOnly =
    PARLINO_TR_NOOP("Messages", "Журнал «%1» не записан: он открыт только для чтения");
inline constexpr const char* kJournalNotWritten =
    PARLINO_TR_NOOP("Messages", "Журнал «%1» не записан: %2");
// fill() puts in the number without changing the words around it. With the count after a colon the
// sentence reads properly for 1, 3 and 5 alike, though Russian would otherwise need different
// endings.
inline constexpr const char* kSendsInterrupted =
    PARLINO_TR_NOOP("Messages", "Прервалось отправок: %1; их можно дослать из журнала");
inline constexpr const char* kDoubtfulPart = PARLINO_TR_NOOP(
    "Messages",
    "Часть %1 могла уже дойти до получателя: её данные ушли, но сервер не успел подтвердить её. "
    "Отправить её ещё раз вместе с остальными?");
inline constexpr const char* kCommandSays = PARLINO_TR_NOOP("Messages", "предупреждение: %1");
// Begins with the same word as kCommandSays and would fit it too, with all the rest as its %1; the
// longer fixed text decides between them.
inline constexpr const char* kCommandReplaced = PARLINO_TR_NOOP(
    "Messages",
    "предупреждение: символов, которых нет в кодировке Windows-1251, заменено на «?»: %1");
inline constexpr const char* kCommandStopped =
    PARLINO_TR_NOOP("Messages", "отправка остановлена: %1");
inline constexpr const char* kCommandUnknownOperator =
    PARLINO_TR_NOOP("Messages", "неизвестный оператор: %1 (--operator: %2)");
// With no operator chosen there is no wrong name to quote, so what follows "--operator:" is %1
// here and %2 in kCommandUnknownOperator.
inline constexpr const char* kCommandNoOperator =
    PARLINO_TR_NOOP("Messages", "не выбран оператор (--operator: %1)");
// "в этом файле" points back to the key file named by %2, so a translation has to keep that file
// ahead of the advice. Mode 0600 lets the owner alone read and write it. kKeptPasswordUnopened
// sends the user to the settings instead.
inline constexpr const char* kCommandKeyUnreachable = PARLINO_TR_NOOP(
    "Messages",
    "сохранённый пароль %1 не открыть: ключ его защиты недоступен (служба паролей рабочего "
    "стола не отвечает, файл ключа %2 не найден). Запустите команду в сеансе рабочего стола (с "
    "его DBUS_SESSION_BUS_ADDRESS) или держите ключ в этом файле с правами 0600. С пустым "
    "паролем сообщение не отправляется.");
inline constexpr const char* kKeptPasswordUnopened = PARLINO_TR_NOOP(
    "Messages",
    "Сохранённый пароль %1 недоступен: ключ его защиты не найден. Введите пароль снова в "
    "настройках; с пустым паролем сообщение не отправляется.");
inline constexpr const char* kNoValue =
    PARLINO_TR_NOOP("Messages", "Параметру %1 не задано значение");
inline constexpr const char* kUnknownOption =
    PARLINO_TR_NOOP("Messages", "Неизвестный параметр: %1");
inline constexpr const char* kUnknownGate =
    PARLINO_TR_NOOP("Messages", "Неизвестный шлюз: %1 (есть: %2)");
inline constexpr const char* kPartNotSent =
    PARLINO_TR_NOOP("Messages", "часть %1 не отправлена: %2");
inline constexpr const char* kServerSaid = PARLINO_TR_NOOP("Messages", "ответ сервера: %1");
inline constexpr const char* kDryConnection = PARLINO_TR_NOOP("Messages", "соединение с %1:%2");
inline constexpr const char* kDryPort = PARLINO_TR_NOOP("Messages", "порт %1, %2 бод");
inline constexpr const char* kDryTls = PARLINO_TR_NOOP(
    "Messages", "TLS с %1: дальше шифровано; что пойдёт, решают предложения сервера");
// Conditional, like a trial run: the part would have gone. The words after the bracket keep the
// text from ending as kRecipientsInState does.
inline constexpr const char* kDryPart = PARLINO_TR_NOOP("Messages", "часть %1 (%2 из %3) ушла бы");
inline constexpr const char* kFailure = PARLINO_TR_NOOP("Messages", "ошибка: %1");
inline constexpr const char* kPhoneAnswersAt =
    PARLINO_TR_NOOP("Messages", "Телефон отвечает по адресу %1");
inline constexpr const char* kPhoneAppVersion =
    PARLINO_TR_NOOP("Messages", "Приложение работает, версия %1");
inline constexpr const char* kPhoneAppProblem =
    PARLINO_TR_NOOP("Messages", "Приложение отвечает, но сообщает о неполадке: %1");
inline constexpr const char* kPhoneNotTheApp =
    PARLINO_TR_NOOP("Messages", "%1: похоже, по этому адресу не приложение SMS Gateway");
inline constexpr const char* kPhoneError =
    PARLINO_TR_NOOP("Messages", "Телефон ответил ошибкой %1");
inline constexpr const char* kPhoneAccepted = PARLINO_TR_NOOP("Messages", "Телефон принял SMS: %1");
inline constexpr const char* kNotDelivered = PARLINO_TR_NOOP("Messages", "Не доставлено: %1");
inline constexpr const char* kDeliveryUnknown =
    PARLINO_TR_NOOP("Messages", "Состояние сообщения неизвестно: %1");
// The leading spaces are layout and must survive translation. Replacing a marker adds no padding,
// so the %2 column lines up only if the %1 pieces have equal width.
inline constexpr const char* kHelpGate =
    PARLINO_TR_NOOP("Messages", "                        %1  %2");
// The capital N is literal text that stands for the user's number; only the default is filled in.
inline constexpr const char* kHelpMaxParts = PARLINO_TR_NOOP(
    "Messages", "  --max-parts N       не больше N SMS в сообщении (по умолчанию %1)");

// Gives a position because an empty entry has no text to quote.
inline constexpr const char* kEmptyRecipient = PARLINO_TR_NOOP(
    "Messages",
    "В поле номера между разделителями нет номера (место %1); уберите лишний разделитель");
// The actual count comes first and the limit second, the reverse of kImportLongNumbers: {"120",
// "100"} means 120 recipients where 100 are allowed.
inline constexpr const char* kTooManyRecipients =
    PARLINO_TR_NOOP("Messages", "Получателей %1, а за одну отправку можно не больше %2");
inline constexpr const char* kRepeatedRecipients =
    PARLINO_TR_NOOP("Messages", "Номера, указанные несколько раз, получат одно сообщение: %1");
// One refused number stops the whole send, so all numbers have to be checked before anything goes
// to the first of them. %2 is a reason in lower case, without its own full stop.
inline constexpr const char* kRefusedRecipient = PARLINO_TR_NOOP(
    "Messages", "Номер %1: %2. Исправьте или уберите его; никому ничего не отправлено");
// Two separate pairs, each a position and its total: {"2", "5", "1", "3"} reads "Получатель 2 из
// 5, отправлено 1 из 3".
inline constexpr const char* kRecipientProgress =
    PARLINO_TR_NOOP("Messages", "Получатель %1 из %2, отправлено %3 из %4");
inline constexpr const char* kRecipientsOutcome = PARLINO_TR_NOOP(
    "Messages", "Сообщение получили %1 из %2; не получили: %3. Дослать не получившим?");
// %2 is the total over all recipients: 40 recipients with 3 SMS each give {"40", "120"}, not
// {"40", "3"}.
inline constexpr const char* kLargeSend =
    PARLINO_TR_NOOP("Messages", "Сообщение уйдёт %1 получателям, всего %2 SMS. Отправить?");
inline constexpr const char* kUnnamedStandIn = PARLINO_TR_NOOP(
    "Messages",
    "Нет контакта в телефонной книге у номеров: %1. Вместо имени в тексте будет «%2». Отправить?");
inline constexpr const char* kUnnamedDropped = PARLINO_TR_NOOP(
    "Messages",
    "Нет контакта в телефонной книге у номеров: %1. Имя в тексте будет пропущено. Отправить?");
inline constexpr const char* kCommandUnnamed = PARLINO_TR_NOOP(
    "Messages", "нет имени ни в файле номеров, ни в телефонной книге у номеров: %1");
// The question is there because sending such a part again may deliver it twice. The bracketed
// count avoids having to agree with the noun.
inline constexpr const char* kDoubtfulRecipients = PARLINO_TR_NOOP(
    "Messages",
    "У получателей (%1) часть сообщения могла уже дойти: её данные ушли, но сервер не успел "
    "подтвердить её. Отправить и такие части ещё раз?");
inline constexpr const char* kNoNumberInLine =
    PARLINO_TR_NOOP("Messages", "в строке %1 файла номеров нет номера");
inline constexpr const char* kNoNumbersInFile =
    PARLINO_TR_NOOP("Messages", "в файле номеров нет ни одного номера");
inline constexpr const char* kCommandRecipientsFile =
    PARLINO_TR_NOOP("Messages", "файл номеров %1: %2");
inline constexpr const char* kRecipientsDone =
    PARLINO_TR_NOOP("Messages", "Сообщение получили все получатели: %1");
// What became of a send to several numbers: a state, how many recipients are
// in it, of how many (the counts in brackets at the end, so that no other
// message reads as one); and two such, one after the other.
inline constexpr const char* kRecipientsInState = PARLINO_TR_NOOP("Messages", "%1 (%2 из %3)");
// Joins two finished states: "Доставлено (3 из 5)" and "Не доставлено (2 из 5)" become one line
// with a semicolon. Its fixed text is as short as that of kDetail, so it too fits many other
// messages and belongs near the end of patterns().
inline constexpr const char* kStatesAnd = PARLINO_TR_NOOP("Messages", "%1; %2");

// The modem gate's.
inline constexpr const char* kModemRefused = PARLINO_TR_NOOP("Messages", "%1 (модем ответил %2)");
// The two seconds are part of the text, not a piece, so the wait and this wording have to be
// changed together. The same goes for the 30 seconds in kModemPartTimeout.
inline constexpr const char* kModemNotAModem =
    PARLINO_TR_NOOP("Messages", "На порту %1 не модем: нет ответа «OK» на команду AT за 2 секунды");
inline constexpr const char* kModemPortMissing =
    PARLINO_TR_NOOP("Messages",
                    "Порт %1 не найден: модем не подключён или получил другое имя. Выберите порт в "
                    "«Настройка модема»");
inline constexpr const char* kModemPortBusy = PARLINO_TR_NOOP(
    "Messages",
    "Порт %1 занят другой программой; Parlino не отнимает его. Закройте ту программу и "
    "отправьте снова");
inline constexpr const char* kModemPortFailed =
    PARLINO_TR_NOOP("Messages", "Порт %1 не открылся: %2");
inline constexpr const char* kModemCommandFailed =
    PARLINO_TR_NOOP("Messages", "Модем не выполнил команду %1: %2");
inline constexpr const char* kModemNoAnswer =
    PARLINO_TR_NOOP("Messages", "Модем не ответил вовремя на команду %1");
inline constexpr const char* kModemNotRegistered =
    PARLINO_TR_NOOP("Messages", "Модем не зарегистрирован в сети: %1");
inline constexpr const char* kModemPartFailed =
    PARLINO_TR_NOOP("Messages", "Модем не отправил часть %1: %2");
inline constexpr const char* kModemPartTimeout = PARLINO_TR_NOOP(
    "Messages",
    "Модем не подтвердил часть %1 за 30 секунд: она могла уйти. Остальные части не отправлены; "
    "их можно дослать из журнала");
// %1 counts the parts that went before the modem vanished: {"2", "5"} leaves three to send later.
inline constexpr const char* kModemGone = PARLINO_TR_NOOP(
    "Messages",
    "Модем отключился во время отправки: ушло частей %1 из %2, остальные можно дослать из "
    "журнала");
inline constexpr const char* kModemAnswered = PARLINO_TR_NOOP("Messages", "Модем отвечает: %1");
inline constexpr const char* kModemRegistered =
    PARLINO_TR_NOOP("Messages", "Модем зарегистрирован в сети: %1");
// The top of the scale is fixed at 31, so a code for an unknown level must not be passed here as
// if it were a reading.
inline constexpr const char* kModemSignal =
    PARLINO_TR_NOOP("Messages", "Уровень сигнала: %1 из 31");
inline constexpr const char* kModemAwaitsReports = PARLINO_TR_NOOP(
    "Messages",
    "SMS отправлено. Пока окно Parlino открыто, оно до %1 мин. ждёт отчёты о доставке и держит "
    "порт модема; другая программа получит порт раньше, если закрыть Parlino или отправить через "
    "модем новое сообщение");
inline constexpr const char* kModemDelivered =
    PARLINO_TR_NOOP("Messages", "Доставлено частей: %1 из %2");
inline constexpr const char* kHeldByModemManager = PARLINO_TR_NOOP(
    "Messages",
    "Порт %1 занят службой ModemManager, и программа с ним не работает. Чтобы отдать модем "
    "программе, задайте его устройству свойство udev ID_MM_DEVICE_IGNORE или остановите службу "
    "(sudo systemctl stop ModemManager).");
// Repeats kHeldByModemManager word for word and then adds a rule line, so both need the same
// edits. This one is for when there is a rule to put in %2; without one the text would end at a
// bare colon.
inline constexpr const char* kHeldByModemManagerRule = PARLINO_TR_NOOP(
    "Messages",
    "Порт %1 занят службой ModemManager, и программа с ним не работает. Чтобы отдать модем "
    "программе, задайте его устройству свойство udev ID_MM_DEVICE_IGNORE или остановите службу "
    "(sudo systemctl stop ModemManager). Строка правила для файла "
    "/etc/udev/rules.d/99-parlino-modem.rules (затем переподключите модем): %2");
// %2 appears twice, in the explanation and in the command: {"/dev/ttyUSB0", "dialout"} gives "sudo
// usermod -aG dialout $USER". $USER is no marker and stays for the shell to expand.
inline constexpr const char* kPortDenied = PARLINO_TR_NOOP(
    "Messages",
    "Нет права открыть порт %1. Добавьте пользователя в группу %2, которой принадлежит "
    "устройство (sudo usermod -aG %2 $USER), и войдите в систему заново.");
inline constexpr const char* kProviderUnknownKey =
    PARLINO_TR_NOOP("Messages", "неизвестный ключ «%1»");
inline constexpr const char* kProviderBadValue =
    PARLINO_TR_NOOP("Messages", "неверное значение «%1»");
inline constexpr const char* kProviderMissingKey = PARLINO_TR_NOOP("Messages", "нет ключа «%1»");
// The braces are literal, so the name is passed without them: "phone" shows as «{phone}».
inline constexpr const char* kProviderUnknownPlaceholder =
    PARLINO_TR_NOOP("Messages", "неизвестная подстановка «{%1}»");
// %1 is the name of the field; the secret itself must not be passed, as this text is shown.
inline constexpr const char* kProviderSecretPlaced =
    PARLINO_TR_NOOP("Messages", "секрет в поле «%1», не отмеченном как секретное");
// The line break sets the list apart, and %1 may itself run over several lines, so whatever finds
// this pattern again has to let a gap span line ends.
inline constexpr const char* kProvidersLeftOut =
    PARLINO_TR_NOOP("Messages", "Описания провайдеров пропущены:\n%1");
inline constexpr const char* kUnknownProvider = PARLINO_TR_NOOP(
    "Messages", "Нет описания провайдера «%1». Выберите провайдера в окне «Настройка провайдера»");
inline constexpr const char* kProviderNoValue = PARLINO_TR_NOOP(
    "Messages", "Не указано значение «%1». Укажите его в окне «Настройка провайдера»");
inline constexpr const char* kProviderStatus =
    PARLINO_TR_NOOP("Messages", "Провайдер ответил ошибкой %1");
inline constexpr const char* kProviderAccepted =
    PARLINO_TR_NOOP("Messages", "Провайдер принял SMS: %1");

// pattern with "%1" to "%9" replaced by the pieces in order.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> pieces);

// Every pattern above, those with more fixed text first.
std::span<const char* const> patterns();

}  // namespace composed
