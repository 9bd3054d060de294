<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CheckRow</name>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Проверка...</source>
        <translation>Checking...</translation>
    </message>
</context>
<context>
    <name>JournalModel</name>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Получатель</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Шлюз</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Части</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Доставка</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>; часть %1 могла дойти</source>
        <translation>; part %1 may have arrived</translation>
    </message>
    <message>
        <source>; части %1 могли дойти</source>
        <translation>; parts %1 may have arrived</translation>
    </message>
    <message>
        <source>%1 получатель</source>
        <translation>%1 recipients</translation>
    </message>
    <message>
        <source>%1 получателя</source>
        <translation>%1 recipients</translation>
    </message>
    <message>
        <source>%1 получателей</source>
        <translation>%1 recipients</translation>
    </message>
</context>
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Ошибка при загрузке программы</source>
        <translation>The program could not be loaded</translation>
    </message>
    <message>
        <source>Программа уже запущена, но не отвечает</source>
        <translation>The program is already running but does not answer</translation>
    </message>
    <message>
        <source>Пароль прокси-сервера не сохранён: ключ для его защиты недоступен</source>
        <translation>The proxy server password was not saved: the key that protects it is out of reach</translation>
    </message>
    <message>
        <source>Пароль SMTP-сервера не сохранён: ключ для его защиты недоступен</source>
        <translation>The SMTP server password was not saved: the key that protects it is out of reach</translation>
    </message>
    <message>
        <source>Импорт контактов завершён.</source>
        <translation>Contact import finished.</translation>
    </message>
    <message>
        <source>Добавлено</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>Уже были в книге</source>
        <translation>Already in the book</translation>
    </message>
    <message>
        <source>Не удалось прочитать</source>
        <translation>Could not be read</translation>
    </message>
    <message>
        <source>Импорт контактов</source>
        <translation>Contact import</translation>
    </message>
    <message>
        <source>Не удается открыть файл</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>Адрес отправителя и тема слишком длинные: в SMS не остаётся места для текста. Сократите адрес или тему.</source>
        <translation>The sender address and the subject are too long: no room is left in the SMS for the text. Shorten the address or the subject.</translation>
    </message>
    <message>
        <source>Номер, адрес оператора, адрес отправителя или тема содержат перевод строки или нулевой символ. Сообщение не отправлено.</source>
        <translation>The number, the operator address, the sender address or the subject holds a line break or a null character. The message was not sent.</translation>
    </message>
    <message>
        <source>Шлюз Kyivstar, UMS, Well-Com, Golden Telekom</source>
        <translation>Kyivstar, UMS, Well-Com, Golden Telekom gateway</translation>
    </message>
    <message>
        <source>Шлюз Orbis_Site (по всему миру 2 SMS на один номер)</source>
        <translation>Orbis_Site gateway (worldwide, 2 SMS per number)</translation>
    </message>
    <message>
        <source>Порт SMTP-сервера должен быть числом от 1 до 65535</source>
        <translation>The SMTP server port must be a number from 1 to 65535</translation>
    </message>
    <message>
        <source>Сертификат сервера не прошёл проверку</source>
        <translation>The server certificate failed verification</translation>
    </message>
    <message>
        <source>В файле доверенных сертификатов нет ни одного сертификата</source>
        <translation>The trusted certificates file holds no certificate</translation>
    </message>
    <message>
        <source>Не удалось установить защищённое соединение с сервером</source>
        <translation>Could not set up a secure connection with the server</translation>
    </message>
    <message>
        <source>Сервер не предлагает STARTTLS; без шифрования письма не отправляются</source>
        <translation>The server does not offer STARTTLS; mail is not sent without encryption</translation>
    </message>
    <message>
        <source>Сервер отказал в STARTTLS</source>
        <translation>The server refused STARTTLS</translation>
    </message>
    <message>
        <source>Сервер не предлагает вход по паролю (AUTH PLAIN или AUTH LOGIN) по защищённому соединению</source>
        <translation>The server does not offer password sign-in (AUTH PLAIN or AUTH LOGIN) over a secure connection</translation>
    </message>
    <message>
        <source>Сервер отказал во входе</source>
        <translation>The server refused the sign-in</translation>
    </message>
    <message>
        <source>Произошла ошибка при соеденение с сервером</source>
        <translation>An error occurred while connecting to the server</translation>
    </message>
    <message>
        <source>Произошла ошибка при отправке SMS</source>
        <translation>An error occurred while sending the SMS</translation>
    </message>
    <message>
        <source>Произошла ошибка при отсоеденение от сервера</source>
        <translation>An error occurred while disconnecting from the server</translation>
    </message>
    <message>
        <source>Сертификат сервера подтверждён, соединение защищено</source>
        <translation>The server certificate is verified, the connection is secure</translation>
    </message>
    <message>
        <source>Вход на сервер выполнен</source>
        <translation>Signed in to the server</translation>
    </message>
    <message>
        <source>Не удается записать файл</source>
        <translation>Cannot write the file</translation>
    </message>
    <message>
        <source>Не удается создать папку</source>
        <translation>Cannot create the folder</translation>
    </message>
    <message>
        <source>Не удается прочитать файл</source>
        <translation>Cannot read the file</translation>
    </message>
    <message>
        <source>Не удается сохранить копию файла</source>
        <translation>Cannot save a copy of the file</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>испорчен</source>
        <translation>is damaged</translation>
    </message>
    <message>
        <source>прочитан не полностью</source>
        <translation>was read only in part</translation>
    </message>
    <message>
        <source>не удалось прочитать</source>
        <translation>could not be read</translation>
    </message>
    <message>
        <source>Адрес шлюза содержит недопустимые символы (перевод строки или нулевой символ)</source>
        <translation>The gateway address holds characters it may not (a line break or a null character)</translation>
    </message>
    <message>
        <source>Адрес прокси-сервера содержит недопустимые символы (перевод строки или нулевой символ)</source>
        <translation>The proxy server address holds characters it may not (a line break or a null character)</translation>
    </message>
    <message>
        <source>Имя пользователя прокси содержит недопустимые символы (перевод строки или нулевой символ)</source>
        <translation>The proxy user name holds characters it may not (a line break or a null character)</translation>
    </message>
    <message>
        <source>Имя пользователя прокси не может содержать двоеточие</source>
        <translation>The proxy user name may not hold a colon</translation>
    </message>
    <message>
        <source>Пароль передаётся только по защищённому соединению: выберите STARTTLS или SSL/TLS в настройке SMTP</source>
        <translation>A password is sent only over a secure connection: choose STARTTLS or SSL/TLS in the SMTP settings</translation>
    </message>
    <message>
        <source>срок действия сертификата истёк</source>
        <translation>the certificate has expired</translation>
    </message>
    <message>
        <source>срок действия сертификата ещё не начался</source>
        <translation>the certificate is not valid yet</translation>
    </message>
    <message>
        <source>сертификат выдан другому серверу</source>
        <translation>the certificate was issued to another server</translation>
    </message>
    <message>
        <source>сертификат выдан неизвестным удостоверяющим центром</source>
        <translation>the certificate was issued by an unknown certificate authority</translation>
    </message>
    <message>
        <source>сертификат не подтверждён</source>
        <translation>the certificate is not verified</translation>
    </message>
    <message>
        <source>%1 «%2»: %3</source>
        <translation>%1 “%2”: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Нет права на запись в файл «%1»; он оставлен как был</source>
        <translation>No right to write the file “%1”; it was left as it was</translation>
    </message>
    <message>
        <source>Файл «%1» не удалось прочитать при запуске; он оставлен как был</source>
        <translation>The file “%1” could not be read at start-up; it was left as it was</translation>
    </message>
    <message>
        <source>Файл настроек «%1» %2; он сохранён как «%3»</source>
        <translation>The settings file “%1” %2; it was kept as “%3”</translation>
    </message>
    <message>
        <source>Не прочитаны значения настроек: %1; для них взяты значения по умолчанию</source>
        <translation>Settings values not read: %1; their defaults are used</translation>
    </message>
    <message>
        <source>%1 — не файл с контактами.</source>
        <translation>%1 is not a contacts file.</translation>
    </message>
    <message>
        <source>Файл %1 слишком велик для файла контактов: больше %2 МБ.</source>
        <translation>The file %1 is too large for a contacts file: over %2 MB.</translation>
    </message>
    <message>
        <source>Телефонная книга вмещает %1 контактов. Из файла «%2» не загружено контактов: %3, первый из них — «%4». Файл будет целиком сохранён рядом как «%5» перед первой записью книги.</source>
        <translation>The phone book holds %1 contacts. Contacts not loaded from the file “%2”: %3, the first of them “%4”. The whole file will be kept beside it as “%5” before the book is first written.</translation>
    </message>
    <message>
        <source>«%1» — файл самой телефонной книги. Выберите для экспорта другое имя.</source>
        <translation>“%1” is the phone book’s own file. Choose another name for the export.</translation>
    </message>
    <message>
        <source>Не поместилось (в книге не больше %1 контактов)</source>
        <translation>Did not fit (the book holds at most %1 contacts)</translation>
    </message>
    <message>
        <source>%1 (первая такая запись — в строке %2).</source>
        <translation>%1 (the first such record is on line %2).</translation>
    </message>
    <message>
        <source>Соединение с сервером %1:%2 установлено</source>
        <translation>Connected to the server %1:%2</translation>
    </message>
    <message>
        <source>Отправлено %1 из %2</source>
        <translation>Sent %1 of %2</translation>
    </message>
    <message>
        <source>Шлюз оператора закрыт: сообщение, скорее всего, не будет доставлено. Отправить всё равно?</source>
        <translation>The operator&apos;s gateway is closed: the message will most likely not be delivered. Send it anyway?</translation>
    </message>
    <message>
        <source>Шлюз оператора закрыт</source>
        <translation>The operator&apos;s gateway is closed</translation>
    </message>
    <message>
        <source>всегда</source>
        <translation>always</translation>
    </message>
    <message>
        <source>Не выбран оператор или для него не указан адрес шлюза: выберите оператора получателя. Сообщение не отправлено.</source>
        <translation>No operator is chosen, or no gateway address is given for it: choose the recipient&apos;s operator. The message was not sent.</translation>
    </message>
    <message>
        <source>Шлюз оператора закрыт с %1</source>
        <translation>The operator&apos;s gateway has been closed since %1</translation>
    </message>
    <message>
        <source>Шлюз оператора закроется %1</source>
        <translation>The operator&apos;s gateway closes on %1</translation>
    </message>
    <message>
        <source>Журнал «%1» повреждён; до конца работы он открыт только для чтения</source>
        <translation>The journal “%1” is damaged; until the program closes it is open for reading only</translation>
    </message>
    <message>
        <source>Журнал «%1» не открыт: %2</source>
        <translation>The journal “%1” was not opened: %2</translation>
    </message>
    <message>
        <source>Журнал «%1» повреждён и не отложен: %2</source>
        <translation>The journal “%1” is damaged and could not be set aside: %2</translation>
    </message>
    <message>
        <source>Журнал «%1» был повреждён; он сохранён как «%2», начат новый журнал</source>
        <translation>The journal “%1” was damaged; it was kept as “%2” and a new journal was started</translation>
    </message>
    <message>
        <source>Журнал «%1» записан более новой версией программы; он открыт только для чтения</source>
        <translation>The journal “%1” was written by a newer version of the program; it is open for reading only</translation>
    </message>
    <message>
        <source>Журнал «%1» открыт только для чтения: нет права записи</source>
        <translation>The journal “%1” is open for reading only: no right to write it</translation>
    </message>
    <message>
        <source>Журнал «%1» не записан: он открыт только для чтения</source>
        <translation>The journal “%1” was not written: it is open for reading only</translation>
    </message>
    <message>
        <source>Журнал «%1» не записан: %2</source>
        <translation>The journal “%1” was not written: %2</translation>
    </message>
    <message>
        <source>предупреждение: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>предупреждение: символов, которых нет в кодировке Windows-1251, заменено на «?»: %1</source>
        <translation>warning: characters missing from the Windows-1251 encoding replaced by “?”: %1</translation>
    </message>
    <message>
        <source>отправка остановлена: %1</source>
        <translation>sending stopped: %1</translation>
    </message>
    <message>
        <source>неизвестный оператор: %1 (--operator: %2)</source>
        <translation>unknown operator: %1 (--operator: %2)</translation>
    </message>
    <message>
        <source>не выбран оператор (--operator: %1)</source>
        <translation>no operator chosen (--operator: %1)</translation>
    </message>
    <message>
        <source>сохранённый пароль %1 не открыть: ключ его защиты недоступен (служба паролей рабочего стола не отвечает, файл ключа %2 не найден). Запустите команду в сеансе рабочего стола (с его DBUS_SESSION_BUS_ADDRESS) или держите ключ в этом файле с правами 0600. С пустым паролем сообщение не отправляется.</source>
        <translation>the saved %1 password cannot be opened: the key that protects it is out of reach (the desktop&apos;s password service does not answer, the key file %2 was not found). Run the command in a desktop session (with its DBUS_SESSION_BUS_ADDRESS) or keep the key in that file with mode 0600. No message is sent with an empty password.</translation>
    </message>
    <message>
        <source>Параметру %1 не задано значение</source>
        <translation>The option %1 has no value</translation>
    </message>
    <message>
        <source>Неизвестный параметр: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Неизвестный шлюз: %1 (есть: %2)</source>
        <translation>Unknown gate: %1 (there are: %2)</translation>
    </message>
    <message>
        <source>                        %1  %2</source>
        <translation>                        %1  %2</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Адрес шлюза должен быть именем узла, адресом IPv4 или адресом IPv6 в квадратных скобках, после двоеточия может стоять порт от 1 до 65535</source>
        <translation>The gateway address must be a host name, an IPv4 address or an IPv6 address in square brackets, optionally followed by a colon and a port from 1 to 65535</translation>
    </message>
    <message>
        <source>Не указан номер телефона</source>
        <translation>No phone number given</translation>
    </message>
    <message>
        <source>Использование: parlino-send [параметры] НОМЕР [&lt; сообщение.txt]</source>
        <translation>Usage: parlino-send [options] NUMBER [&lt; message.txt]</translation>
    </message>
    <message>
        <source>Отправляет SMS через шлюзы и с настройками программы Parlino.</source>
        <translation>Sends an SMS through the gateways and with the settings of the Parlino program.</translation>
    </message>
    <message>
        <source>Текст берётся из --text или со стандартного ввода (UTF-8 или Windows-1251).</source>
        <translation>The text comes from --text or from standard input (UTF-8 or Windows-1251).</translation>
    </message>
    <message>
        <source>  --gate ИМЯ          шлюз (по умолчанию из настроек):</source>
        <translation>  --gate NAME         the gate (by default from the settings):</translation>
    </message>
    <message>
        <source>  --operator ИМЯ      оператор из operator.dat (по умолчанию из настроек)</source>
        <translation>  --operator NAME     an operator of operator.dat (by default from the settings)</translation>
    </message>
    <message>
        <source>  --subject ТЕКСТ     тема письма</source>
        <translation>  --subject TEXT      the mail&apos;s subject</translation>
    </message>
    <message>
        <source>  --cyrillic          отправлять кириллицу</source>
        <translation>  --cyrillic          send Cyrillic</translation>
    </message>
    <message>
        <source>  --no-cyrillic       не отправлять кириллицу (по умолчанию)</source>
        <translation>  --no-cyrillic       do not send Cyrillic (the default)</translation>
    </message>
    <message>
        <source>  --translit          транслитерировать текст перед отправкой</source>
        <translation>  --translit          transliterate the text before sending</translation>
    </message>
    <message>
        <source>  --text ТЕКСТ        текст сообщения вместо стандартного ввода</source>
        <translation>  --text TEXT         the message text instead of standard input</translation>
    </message>
    <message>
        <source>  --dry-run           показать, что ушло бы на сервер, ничего не отправляя</source>
        <translation>  --dry-run           show what would go to the server, sending nothing</translation>
    </message>
    <message>
        <source>  --quiet             не показывать ход отправки</source>
        <translation>  --quiet             do not show the progress</translation>
    </message>
    <message>
        <source>  --json              напечатать итог одним объектом JSON</source>
        <translation>  --json              print the outcome as one JSON object</translation>
    </message>
    <message>
        <source>  --help              эта справка</source>
        <translation>  --help              this help</translation>
    </message>
    <message>
        <source>  --version           версия программы</source>
        <translation>  --version           the program&apos;s version</translation>
    </message>
    <message>
        <source>Код выхода: 0 все части отправлены; 1 часть не отправлена или отправка</source>
        <translation>Exit status: 0 every part sent; 1 a part not sent or the sending</translation>
    </message>
    <message>
        <source>остановлена; 2 неверные параметры или настройки; 3 нет нужного файла данных.</source>
        <translation>stopped; 2 wrong options or settings; 3 a needed data file missing.</translation>
    </message>
    <message>
        <source>Подробнее: parlino-send --help</source>
        <translation>More: parlino-send --help</translation>
    </message>
    <message>
        <source>нет текста сообщения: задайте --text или подайте его на стандартный ввод</source>
        <translation>no message text: give --text or feed it to standard input</translation>
    </message>
    <message>
        <source>пустое сообщение не отправляется</source>
        <translation>an empty message is not sent</translation>
    </message>
    <message>
        <source>прокси-сервера</source>
        <translation>proxy server</translation>
    </message>
    <message>
        <source>SMTP-сервера</source>
        <translation>SMTP server</translation>
    </message>
    <message>
        <source>сообщение не помещается ни в одну SMS этого шлюза</source>
        <translation>the message fits in no SMS of this gate</translation>
    </message>
    <message>
        <source>журнал занят другой программой</source>
        <translation>the journal is in use by another program</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>нет права записи</source>
        <translation>no right to write</translation>
    </message>
    <message>
        <source>файл повреждён</source>
        <translation>the file is damaged</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>часть %1 не отправлена: %2</source>
        <translation>part %1 was not sent: %2</translation>
    </message>
    <message>
        <source>ответ сервера: %1</source>
        <translation>the server answered: %1</translation>
    </message>
    <message>
        <source>соединение с %1:%2</source>
        <translation>connection to %1:%2</translation>
    </message>
    <message>
        <source>TLS с %1: дальше шифровано; что пойдёт, решают предложения сервера</source>
        <translation>TLS with %1: encrypted from here on; what goes depends on what the server offers</translation>
    </message>
    <message>
        <source>часть %1 (%2 из %3) ушла бы</source>
        <translation>part %1 (%2 of %3) would have gone</translation>
    </message>
    <message>
        <source>ошибка: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>конец: ничего не отправлено</source>
        <translation>end: nothing was sent</translation>
    </message>
    <message>
        <source>Пароль телефона не сохранён: ключ для его защиты недоступен</source>
        <translation>The phone password was not saved: the key that protects it is out of reach</translation>
    </message>
    <message>
        <source>Мой телефон (Android)</source>
        <translation>My phone (Android)</translation>
    </message>
    <message>
        <source>Не указан адрес телефона. Укажите его в окне «Настройка телефона» (кнопка «настройка телефона» в настройках)</source>
        <translation>No phone address is given. Enter it in the “Phone settings” window (the “phone settings” button in the settings)</translation>
    </message>
    <message>
        <source>Адрес телефона должен иметь вид http://адрес:порт или https://адрес:порт (например, http://192.168.1.2:8080)</source>
        <translation>The phone address must look like http://address:port or https://address:port (for example, http://192.168.1.2:8080)</translation>
    </message>
    <message>
        <source>Имя пользователя телефона не может содержать двоеточие</source>
        <translation>The phone user name may not hold a colon</translation>
    </message>
    <message>
        <source>Телефон недоступен: проверьте адрес, что компьютер и телефон в одной сети и что сервер приложения на телефоне включён</source>
        <translation>The phone cannot be reached: check the address, that the computer and the phone are on the same network, and that the app’s server is turned on on the phone</translation>
    </message>
    <message>
        <source>Телефон не отвечает: время ожидания соединения истекло</source>
        <translation>The phone does not answer: the connection timed out</translation>
    </message>
    <message>
        <source>Не удалось установить защищённое соединение с телефоном</source>
        <translation>Could not set up a secure connection with the phone</translation>
    </message>
    <message>
        <source>Сертификат телефона не прошёл проверку</source>
        <translation>The phone certificate failed verification</translation>
    </message>
    <message>
        <source>Телефон не ответил вовремя; сообщение могло уйти, проверьте телефон, прежде чем отправлять его снова</source>
        <translation>The phone did not answer in time; the message may have gone, so check the phone before sending it again</translation>
    </message>
    <message>
        <source>Телефон прислал неполный или непонятный ответ; сообщение могло уйти, проверьте телефон, прежде чем отправлять его снова</source>
        <translation>The phone sent an incomplete or unreadable answer; the message may have gone, so check the phone before sending it again</translation>
    </message>
    <message>
        <source>Соединение с телефоном прервано</source>
        <translation>The connection with the phone was broken</translation>
    </message>
    <message>
        <source>Телефон не принял имя пользователя или пароль: проверьте их в окне «Настройка телефона»</source>
        <translation>The phone did not accept the user name or password: check them in the “Phone settings” window</translation>
    </message>
    <message>
        <source>Номер телефона не содержит ни одной цифры</source>
        <translation>The phone number holds no digit</translation>
    </message>
    <message>
        <source>Номер телефона может содержать только цифры, «+» в начале, пробелы, дефисы, точки и скобки</source>
        <translation>A phone number may hold only digits, a “+” at the start, spaces, hyphens, dots and brackets</translation>
    </message>
    <message>
        <source>В международном номере после «+» может быть не больше 15 цифр</source>
        <translation>An international number may have at most 15 digits after the “+”</translation>
    </message>
    <message>
        <source>ожидает отправки</source>
        <translation>waiting to be sent</translation>
    </message>
    <message>
        <source>обработано</source>
        <translation>processed</translation>
    </message>
    <message>
        <source>отправлено</source>
        <translation>sent</translation>
    </message>
    <message>
        <source>доставлено</source>
        <translation>delivered</translation>
    </message>
    <message>
        <source>не отправлено</source>
        <translation>not sent</translation>
    </message>
    <message>
        <source>Нет текста сообщения</source>
        <translation>There is no message text</translation>
    </message>
    <message>
        <source>Ответ телефона не похож на ответ приложения SMS Gateway: в нём нет номера сообщения; сообщение могло уйти, проверьте телефон</source>
        <translation>The phone’s answer does not look like one from the SMS Gateway app: it carries no message number; the message may have gone, so check the phone</translation>
    </message>
    <message>
        <source>Телефон принял SMS</source>
        <translation>The phone accepted the SMS</translation>
    </message>
    <message>
        <source>Сертификат телефона подтверждён, соединение защищено</source>
        <translation>The phone certificate is verified, the connection is secure</translation>
    </message>
    <message>
        <source>Вход выполнен: имя пользователя и пароль приняты</source>
        <translation>Signed in: the user name and password were accepted</translation>
    </message>
    <message>
        <source>Телефон отвечает по адресу %1</source>
        <translation>The phone answers at %1</translation>
    </message>
    <message>
        <source>Приложение работает, версия %1</source>
        <translation>The app is running, version %1</translation>
    </message>
    <message>
        <source>%1: похоже, по этому адресу не приложение SMS Gateway</source>
        <translation>%1: this address does not seem to be the SMS Gateway app</translation>
    </message>
    <message>
        <source>Телефон ответил ошибкой %1</source>
        <translation>The phone answered with error %1</translation>
    </message>
    <message>
        <source>Телефон принял SMS: %1</source>
        <translation>The phone accepted the SMS: %1</translation>
    </message>
    <message>
        <source>Телефон не ответил вовремя</source>
        <translation>The phone did not answer in time</translation>
    </message>
    <message>
        <source>Телефон прислал неполный или непонятный ответ</source>
        <translation>The phone sent an incomplete or unreadable answer</translation>
    </message>
    <message>
        <source>Ответ телефона не похож на ответ приложения SMS Gateway</source>
        <translation>The phone’s answer does not look like one from the SMS Gateway app</translation>
    </message>
    <message>
        <source>Отправлено телефоном</source>
        <translation>Sent by the phone</translation>
    </message>
    <message>
        <source>Доставлено</source>
        <translation>Delivered</translation>
    </message>
    <message>
        <source>причина неизвестна</source>
        <translation>reason unknown</translation>
    </message>
    <message>
        <source>В очереди телефона</source>
        <translation>Queued on the phone</translation>
    </message>
    <message>
        <source>Не доставлено: %1</source>
        <translation>Not delivered: %1</translation>
    </message>
    <message>
        <source>Состояние сообщения неизвестно: %1</source>
        <translation>The message’s state is unknown: %1</translation>
    </message>
    <message>
        <source>остановлено</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>телефона</source>
        <translation>phone</translation>
    </message>
    <message>
        <source>Сохранённый пароль %1 недоступен: ключ его защиты не найден. Введите пароль снова в настройках; с пустым паролем сообщение не отправляется.</source>
        <translation>The saved %1 password is unavailable: the key that protects it was not found. Enter the password again in the settings; no message is sent with an empty password.</translation>
    </message>
    <message>
        <source>Журнал отправок</source>
        <translation>Sent Messages Journal</translation>
    </message>
    <message>
        <source>Прервалось отправок: %1; их можно дослать из журнала</source>
        <translation>Sends interrupted: %1; their rest can be sent from the journal</translation>
    </message>
    <message>
        <source>Часть %1 могла уже дойти до получателя: её данные ушли, но сервер не успел подтвердить её. Отправить её ещё раз вместе с остальными?</source>
        <translation>Part %1 may already have reached the recipient: its data went out, but the server did not confirm it in time. Send it again with the others?</translation>
    </message>
    <message>
        <source>Эта отправка ещё идёт</source>
        <translation>This send is still running</translation>
    </message>
    <message>
        <source>Оставшиеся части этой отправки уже отправлены или отправляются: они в более поздней записи журнала</source>
        <translation>The remaining parts of this send have already been sent or are being sent: they are in a later record of the journal</translation>
    </message>
    <message>
        <source>Все части этой отправки подтверждены сервером</source>
        <translation>The server confirmed every part of this send</translation>
    </message>
    <message>
        <source>прервано</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>Этой записи больше нет в журнале</source>
        <translation>This record is no longer in the journal</translation>
    </message>
    <message>
        <source>Часть %1 могла уйти: сервер не успел её подтвердить</source>
        <translation>Part %1 may have gone: the server did not confirm it in time</translation>
    </message>
    <message>
        <source>Сообщение займёт %1 SMS. Отправить их все?</source>
        <translation>The message takes %1 SMS. Send them all?</translation>
    </message>
    <message>
        <source>сообщение займёт %1 SMS, больше %2; чтобы отправить его, задайте --max-parts %1</source>
        <translation>the message takes %1 SMS, more than %2; to send it, give --max-parts %1</translation>
    </message>
    <message>
        <source>Параметру %1 нужно целое число больше нуля, а не «%2»</source>
        <translation>The option %1 needs a whole number above zero, not “%2”</translation>
    </message>
    <message>
        <source>  --max-parts N       не больше N SMS в сообщении (по умолчанию %1)</source>
        <translation>  --max-parts N       at most N SMS in the message (%1 by default)</translation>
    </message>
    <message>
        <source>В файле не было строки заголовков: столбцы определены по тому, что в них записано.</source>
        <translation>The file had no header row: its columns were taken by what they hold.</translation>
    </message>
    <message>
        <source>Не добавлено, номер длиннее %1 знаков: %2 (первый такой контакт — «%3»).</source>
        <translation>Not added for a number longer than %1 characters: %2 (the first such contact is “%3”).</translation>
    </message>
    <message>
        <source>Имена, в которых буквы вне кодировки Windows-1251 заменены на «?»: %1 (первое — «%2»).</source>
        <translation>Names whose letters outside Windows-1251 were replaced with “?”: %1 (the first is “%2”).</translation>
    </message>
    <message>
        <source>Добавочные номера отброшены (книга их не хранит): %1 (первый — у «%2»).</source>
        <translation>Extensions left out (the book does not keep them): %1 (the first with “%2”).</translation>
    </message>
    <message>
        <source>Текст сообщения содержит нулевой символ. Сообщение не отправлено.</source>
        <translation>The message text holds a null character. The message was not sent.</translation>
    </message>
    <message>
        <source>Порт указан и в адресе SMTP-сервера, и в поле «Порт», и они разные. Действует порт из адреса сервера: уберите его оттуда или укажите в поле «Порт» тот же.</source>
        <translation>A port is given both in the SMTP server address and in the “Port” box, and they differ. The port in the server address is the one used: remove it from there or give the same one in the “Port” box.</translation>
    </message>
    <message>
        <source>в тексте сообщения есть нулевой символ (NUL); такой текст не отправляется</source>
        <translation>the message text holds a null character (NUL); such a text is not sent</translation>
    </message>
    <message>
        <source>Отменено на телефоне</source>
        <translation>Cancelled on the phone</translation>
    </message>
    <message>
        <source>Отменяется на телефоне</source>
        <translation>Being cancelled on the phone</translation>
    </message>
    <message>
        <source>отменено</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>отменяется</source>
        <translation>being cancelled</translation>
    </message>
    <message>
        <source>Телефон принял SMS, но дал ему номер, по которому нельзя узнать его состояние (длиннее 256 байт или с управляющими символами)</source>
        <translation>The phone took the SMS, but gave it a number its state cannot be asked by (longer than 256 bytes or with control characters)</translation>
    </message>
    <message>
        <source>Прокси-сервер не принял имя пользователя или пароль: проверьте их в окне «Настройка прокси»</source>
        <translation>The proxy server did not accept the user name or password: check them in the “Proxy settings” window</translation>
    </message>
    <message>
        <source>Телефон ответил не так, как отвечает приложение SMS Gateway: похоже, по этому адресу другой сервер</source>
        <translation>The phone did not answer as the SMS Gateway app does: this address seems to belong to another server</translation>
    </message>
    <message>
        <source>Приложение отвечает, но сообщает о неполадке: %1</source>
        <translation>The app answers, but reports a problem: %1</translation>
    </message>
    <message>
        <source>настройка телефона</source>
        <translation>phone settings</translation>
    </message>
    <message>
        <source>вход на сервер</source>
        <translation>server sign-in</translation>
    </message>
    <message>
        <source>настройка прокси</source>
        <translation>proxy settings</translation>
    </message>
    <message>
        <source>Этот шлюз передаёт только символы Windows-1251: %1 символов сообщения уйдут как «?». Отправить всё равно?</source>
        <translation>This gate carries only Windows-1251 characters: %1 characters of the message will go as “?”. Send anyway?</translation>
    </message>
    <message>
        <source>В поле номера между разделителями нет номера (место %1); уберите лишний разделитель</source>
        <translation>The number box has no number between separators (item %1); remove the extra separator</translation>
    </message>
    <message>
        <source>Получателей %1, а за одну отправку можно не больше %2</source>
        <translation>%1 recipients, but one send takes no more than %2</translation>
    </message>
    <message>
        <source>Номера, указанные несколько раз, получат одно сообщение: %1</source>
        <translation>Numbers given more than once get one message: %1</translation>
    </message>
    <message>
        <source>Номер %1: %2. Исправьте или уберите его; никому ничего не отправлено</source>
        <translation>Number %1: %2. Correct or remove it; nothing has been sent to anyone</translation>
    </message>
    <message>
        <source>Получатель %1 из %2, отправлено %3 из %4</source>
        <translation>Recipient %1 of %2, sent %3 of %4</translation>
    </message>
    <message>
        <source>Сообщение получили %1 из %2; не получили: %3. Дослать не получившим?</source>
        <translation>%1 of %2 got the message; not received by: %3. Send to those who did not get it?</translation>
    </message>
    <message>
        <source>Сообщение уйдёт %1 получателям, всего %2 SMS. Отправить?</source>
        <translation>The message goes to %1 recipients, %2 SMS in all. Send it?</translation>
    </message>
    <message>
        <source>У получателей (%1) часть сообщения могла уже дойти: её данные ушли, но сервер не успел подтвердить её. Отправить и такие части ещё раз?</source>
        <translation>For these recipients (%1) a part may already have arrived: its data left, but the server did not confirm it in time. Send such parts again too?</translation>
    </message>
    <message>
        <source>Сообщение получили все получатели: %1</source>
        <translation>All recipients got the message: %1</translation>
    </message>
    <message>
        <source>в строке %1 файла номеров нет номера</source>
        <translation>line %1 of the numbers file holds no number</translation>
    </message>
    <message>
        <source>в файле номеров нет ни одного номера</source>
        <translation>the numbers file holds no number</translation>
    </message>
    <message>
        <source>файл номеров %1: %2</source>
        <translation>numbers file %1: %2</translation>
    </message>
    <message>
        <source>  --to-file ФАЙЛ      номера из файла: по одному в строке или CSV с номером и именем</source>
        <translation>  --to-file FILE      numbers from a file: one a line, or CSV with a number and a name</translation>
    </message>
    <message>
        <source>Порт %1 занят службой ModemManager, и программа с ним не работает. Чтобы отдать модем программе, задайте его устройству свойство udev ID_MM_DEVICE_IGNORE или остановите службу (sudo systemctl stop ModemManager).</source>
        <translation>Port %1 is in use by the ModemManager service, and the program does not work with it. To let the program have the modem, give its device the udev property ID_MM_DEVICE_IGNORE, or stop the service (sudo systemctl stop ModemManager).</translation>
    </message>
    <message>
        <source>Порт %1 занят службой ModemManager, и программа с ним не работает. Чтобы отдать модем программе, задайте его устройству свойство udev ID_MM_DEVICE_IGNORE или остановите службу (sudo systemctl stop ModemManager). Строка правила для файла /etc/udev/rules.d/99-parlino-modem.rules (затем переподключите модем): %2</source>
        <translation>Port %1 is in use by the ModemManager service, and the program does not work with it. To let the program have the modem, give its device the udev property ID_MM_DEVICE_IGNORE, or stop the service (sudo systemctl stop ModemManager). The rule line for the file /etc/udev/rules.d/99-parlino-modem.rules (then plug the modem in again): %2</translation>
    </message>
    <message>
        <source>Нет права открыть порт %1. Добавьте пользователя в группу %2, которой принадлежит устройство (sudo usermod -aG %2 $USER), и войдите в систему заново.</source>
        <translation>You may not open port %1. Add the user to the group %2, which owns the device (sudo usermod -aG %2 $USER), and log in again.</translation>
    </message>
    <message>
        <source>Файл групп контактов «%1» не прочитан: %2. Группы пока пусты; при первом их изменении файл будет отложен рядом с расширением .bad.</source>
        <translation>The contact groups file “%1” was not read: %2. There are no groups for now; when they are first changed, the file will be set aside next to it with the extension .bad.</translation>
    </message>
    <message>
        <source>в нём нет верного JSON (ошибка около байта %1)</source>
        <translation>it holds no valid JSON (error near byte %1)</translation>
    </message>
    <message>
        <source>в нём нет поля «%1» нужного вида</source>
        <translation>it lacks a field “%1” of the right kind</translation>
    </message>
    <message>
        <source>Группы «%1» нет в телефонной книге. Ничего не отправлено.</source>
        <translation>There is no group “%1” in the phone book. Nothing was sent.</translation>
    </message>
    <message>
        <source>В группе «%1» нет ни одного контакта с номером. Ничего не отправлено.</source>
        <translation>The group “%1” has no contact with a number. Nothing was sent.</translation>
    </message>
    <message>
        <source>Получатель %1: после «@» нет имени группы. Ничего не отправлено.</source>
        <translation>Recipient %1: no group name after “@”. Nothing was sent.</translation>
    </message>
    <message>
        <source>Нет контакта в телефонной книге у номеров: %1. Вместо имени в тексте будет «%2». Отправить?</source>
        <translation>No phone book contact for the numbers: %1. The text will have “%2” in place of the name. Send?</translation>
    </message>
    <message>
        <source>Нет контакта в телефонной книге у номеров: %1. Имя в тексте будет пропущено. Отправить?</source>
        <translation>No phone book contact for the numbers: %1. The name will be left out of the text. Send?</translation>
    </message>
    <message>
        <source>нет имени ни в файле номеров, ни в телефонной книге у номеров: %1</source>
        <translation>no name in the file of numbers or in the phone book for the numbers: %1</translation>
    </message>
    <message>
        <source>в тексте есть {имя}, но имени нет ни у одного номера: ни в файле номеров, ни в телефонной книге, а «Текст вместо имени» в настройках пуст; ничего не отправлено</source>
        <translation>the text holds {name}, but no number has a name, neither in the file of numbers nor in the phone book, and “Text in place of the name” is empty in the settings; nothing sent</translation>
    </message>
    <message>
        <source>SMS-провайдер (HTTP API)</source>
        <translation>SMS provider (HTTP API)</translation>
    </message>
    <message>
        <source>Ответ провайдера не подходит ни под одно правило его описания; SMS могло уйти: проверьте отчёт провайдера, прежде чем отправлять его снова</source>
        <translation>The provider’s answer fits no rule of its description; the SMS may have gone: check the provider’s report before sending it again</translation>
    </message>
    <message>
        <source>Провайдер не принял имя, пароль или ключ: проверьте их в окне «Настройка провайдера»</source>
        <translation>The provider did not accept the name, password or key: check them in the “Provider settings” window</translation>
    </message>
    <message>
        <source>Провайдер не принял номер получателя</source>
        <translation>The provider did not accept the recipient’s number</translation>
    </message>
    <message>
        <source>Провайдер не отправил SMS: на счёте не хватает средств</source>
        <translation>The provider did not send the SMS: the account’s balance is too low</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>в файле нет объекта JSON</source>
        <translation>the file holds no JSON object</translation>
    </message>
    <message>
        <source>это не JSON</source>
        <translation>this is not JSON</translation>
    </message>
    <message>
        <source>Сервер провайдера недоступен: проверьте адрес и соединение</source>
        <translation>The provider’s server cannot be reached: check the address and the connection</translation>
    </message>
    <message>
        <source>Сервер провайдера не отвечает: время ожидания соединения истекло</source>
        <translation>The provider’s server does not answer: the connection timed out</translation>
    </message>
    <message>
        <source>Не удалось установить защищённое соединение с провайдером</source>
        <translation>Could not set up a secure connection with the provider</translation>
    </message>
    <message>
        <source>Сертификат сервера провайдера не прошёл проверку</source>
        <translation>The provider’s server certificate failed verification</translation>
    </message>
    <message>
        <source>Провайдер не дал полного ответа вовремя; SMS могло уйти: проверьте отчёт провайдера, прежде чем отправлять его снова</source>
        <translation>The provider gave no full answer in time; the SMS may have gone: check the provider’s report before sending it again</translation>
    </message>
    <message>
        <source>Соединение с провайдером прервано; SMS не отправлено</source>
        <translation>The connection with the provider broke; the SMS was not sent</translation>
    </message>
    <message>
        <source>Не выбран провайдер. Выберите его в окне «Настройка провайдера» (кнопка «настройка провайдера» в настройках)</source>
        <translation>No provider is chosen. Choose one in the “Provider settings” window (the “provider settings” button in Settings)</translation>
    </message>
    <message>
        <source>Значение для заголовка запроса содержит перевод строки или управляющий символ; запрос не отправлен</source>
        <translation>A value for a request header holds a line break or a control character; the request was not sent</translation>
    </message>
    <message>
        <source>Адрес сервера провайдера должен иметь вид https://адрес[:порт] (или http://, где провайдер это допускает)</source>
        <translation>The provider’s server address must read https://address[:port] (or http:// where the provider allows it)</translation>
    </message>
    <message>
        <source>Этот провайдер принимает запросы только по HTTPS: укажите адрес, начинающийся с https://</source>
        <translation>This provider takes requests over HTTPS only: give an address that begins with https://</translation>
    </message>
    <message>
        <source>Имя для входа к провайдеру не может содержать двоеточие</source>
        <translation>The provider sign-in name may not hold a colon</translation>
    </message>
    <message>
        <source>провайдера</source>
        <translation>of the provider</translation>
    </message>
    <message>
        <source>Пароль или ключ провайдера не сохранён: ключ для его защиты недоступен</source>
        <translation>The provider’s password or key was not saved: the key that protects it is out of reach</translation>
    </message>
    <message>
        <source>настройка провайдера</source>
        <translation>provider settings</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»</source>
        <translation>unknown key “%1”</translation>
    </message>
    <message>
        <source>неверное значение «%1»</source>
        <translation>wrong value “%1”</translation>
    </message>
    <message>
        <source>нет ключа «%1»</source>
        <translation>no key “%1”</translation>
    </message>
    <message>
        <source>неизвестная подстановка «{%1}»</source>
        <translation>unknown placeholder “{%1}”</translation>
    </message>
    <message>
        <source>секрет в поле «%1», не отмеченном как секретное</source>
        <translation>a secret in the field “%1”, which is not marked secret</translation>
    </message>
    <message>
        <source>Описания провайдеров пропущены:
%1</source>
        <translation>Provider descriptions left out:
%1</translation>
    </message>
    <message>
        <source>Нет описания провайдера «%1». Выберите провайдера в окне «Настройка провайдера»</source>
        <translation>There is no description of the provider “%1”. Choose a provider in the “Provider settings” window</translation>
    </message>
    <message>
        <source>Не указано значение «%1». Укажите его в окне «Настройка провайдера»</source>
        <translation>No value for “%1” is given. Give it in the “Provider settings” window</translation>
    </message>
    <message>
        <source>Провайдер ответил ошибкой %1</source>
        <translation>The provider answered with error %1</translation>
    </message>
    <message>
        <source>Провайдер принял SMS: %1</source>
        <translation>The provider took the SMS: %1</translation>
    </message>
    <message>
        <source>  --provider ИМЯ      провайдер шлюза provider (по умолчанию из настроек)</source>
        <translation>  --provider NAME     the provider of the provider gate (by default from the settings)</translation>
    </message>
    <message>
        <source>Прокси-сервер не открыл соединение с сервером провайдера</source>
        <translation>The proxy server opened no connection to the provider’s server</translation>
    </message>
    <message>
        <source>Ответ провайдера о состоянии SMS не подходит к его описанию</source>
        <translation>The provider’s answer about the SMS state does not fit its description</translation>
    </message>
    <message>
        <source>В очереди провайдера</source>
        <translation>In the provider’s queue</translation>
    </message>
    <message>
        <source>Отправлено провайдером</source>
        <translation>Sent by the provider</translation>
    </message>
    <message>
        <source>Отменено провайдером</source>
        <translation>Cancelled by the provider</translation>
    </message>
    <message>
        <source>Провайдер не дал полного ответа вовремя</source>
        <translation>The provider gave no full answer in time</translation>
    </message>
    <message>
        <source>GSM-модем</source>
        <translation>GSM modem</translation>
    </message>
    <message>
        <source>номер не принимает SMS</source>
        <translation>the number takes no SMS</translation>
    </message>
    <message>
        <source>номер недоступен</source>
        <translation>the number is out of reach</translation>
    </message>
    <message>
        <source>истёк срок хранения SMS</source>
        <translation>the SMS expired before delivery</translation>
    </message>
    <message>
        <source>SMS удалено SMS-центром</source>
        <translation>the SMS centre deleted the SMS</translation>
    </message>
    <message>
        <source>получатель не ответил</source>
        <translation>the recipient did not answer</translation>
    </message>
    <message>
        <source>статус отчёта</source>
        <translation>report status</translation>
    </message>
    <message>
        <source>Отправлено модемом, отчёта о доставке ещё нет</source>
        <translation>Sent by the modem, no delivery report yet</translation>
    </message>
    <message>
        <source>отчёты о доставке пришли не на все части</source>
        <translation>delivery reports did not come for every part</translation>
    </message>
    <message>
        <source>операция не разрешена</source>
        <translation>operation not allowed</translation>
    </message>
    <message>
        <source>операция не поддерживается</source>
        <translation>operation not supported</translation>
    </message>
    <message>
        <source>модем заблокирован для других SIM-карт (нужен PH-SIM PIN)</source>
        <translation>the modem is locked to another SIM (PH-SIM PIN needed)</translation>
    </message>
    <message>
        <source>SIM-карта не вставлена</source>
        <translation>no SIM card inserted</translation>
    </message>
    <message>
        <source>нужен PIN-код SIM-карты</source>
        <translation>the SIM card&apos;s PIN is needed</translation>
    </message>
    <message>
        <source>SIM-карта заблокирована: нужен PUK-код</source>
        <translation>the SIM card is locked: its PUK is needed</translation>
    </message>
    <message>
        <source>сбой SIM-карты</source>
        <translation>SIM card failure</translation>
    </message>
    <message>
        <source>SIM-карта занята</source>
        <translation>the SIM card is busy</translation>
    </message>
    <message>
        <source>SIM-карта не подходит</source>
        <translation>wrong SIM card</translation>
    </message>
    <message>
        <source>неверный PIN-код</source>
        <translation>incorrect PIN</translation>
    </message>
    <message>
        <source>нужен PIN2-код</source>
        <translation>the PIN2 is needed</translation>
    </message>
    <message>
        <source>нужен PUK2-код</source>
        <translation>the PUK2 is needed</translation>
    </message>
    <message>
        <source>память заполнена</source>
        <translation>memory full</translation>
    </message>
    <message>
        <source>нет сети</source>
        <translation>no network</translation>
    </message>
    <message>
        <source>сеть не ответила вовремя</source>
        <translation>the network did not answer in time</translation>
    </message>
    <message>
        <source>сеть не разрешает: только экстренные вызовы</source>
        <translation>the network does not allow it: emergency calls only</translation>
    </message>
    <message>
        <source>неизвестная ошибка</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>номер не существует</source>
        <translation>no such number</translation>
    </message>
    <message>
        <source>оператор запретил отправку</source>
        <translation>the operator barred sending</translation>
    </message>
    <message>
        <source>отправка запрещена (запрет вызовов)</source>
        <translation>sending is barred (call barring)</translation>
    </message>
    <message>
        <source>сеть отклонила сообщение</source>
        <translation>the network rejected the message</translation>
    </message>
    <message>
        <source>номер получателя не обслуживается</source>
        <translation>the recipient&apos;s number is out of service</translation>
    </message>
    <message>
        <source>абонент неизвестен сети</source>
        <translation>the network does not know the subscriber</translation>
    </message>
    <message>
        <source>сеть отклонила услугу</source>
        <translation>the network rejected the service</translation>
    </message>
    <message>
        <source>неизвестный абонент</source>
        <translation>unknown subscriber</translation>
    </message>
    <message>
        <source>сеть не работает</source>
        <translation>the network is out of order</translation>
    </message>
    <message>
        <source>временный сбой сети</source>
        <translation>temporary network failure</translation>
    </message>
    <message>
        <source>сеть перегружена</source>
        <translation>network congestion</translation>
    </message>
    <message>
        <source>у сети нет ресурсов</source>
        <translation>the network has no resources</translation>
    </message>
    <message>
        <source>услуга SMS не подключена</source>
        <translation>the SMS service is not subscribed</translation>
    </message>
    <message>
        <source>сеть не поддерживает услугу</source>
        <translation>the network does not offer the service</translation>
    </message>
    <message>
        <source>в сообщении нет обязательных сведений</source>
        <translation>the message lacks mandatory information</translation>
    </message>
    <message>
        <source>ошибка протокола</source>
        <translation>protocol error</translation>
    </message>
    <message>
        <source>сбой модема</source>
        <translation>modem failure</translation>
    </message>
    <message>
        <source>модем не принял PDU</source>
        <translation>the modem did not take the PDU</translation>
    </message>
    <message>
        <source>номер SMS-центра неизвестен</source>
        <translation>the SMS centre&apos;s number is unknown</translation>
    </message>
    <message>
        <source>команда не выполнена</source>
        <translation>the command failed</translation>
    </message>
    <message>
        <source>ошибка без описания</source>
        <translation>an error without a description</translation>
    </message>
    <message>
        <source>Номер телефона может содержать только цифры, «+» в начале, пробелы, дефисы, точки и скобки (не больше 20 цифр)</source>
        <translation>A telephone number may hold only digits, a leading “+”, blanks, dashes, dots and brackets (at most 20 digits)</translation>
    </message>
    <message>
        <source>Этот запуск не открывает последовательные порты</source>
        <translation>This run opens no serial ports</translation>
    </message>
    <message>
        <source>номер сообщения не понят</source>
        <translation>the message id is not understood</translation>
    </message>
    <message>
        <source>модем не сохранил отчётов о доставке</source>
        <translation>the modem kept no delivery reports</translation>
    </message>
    <message>
        <source>устройство не приняло настройки порта</source>
        <translation>the device did not take the port settings</translation>
    </message>
    <message>
        <source>модем не ищет сеть</source>
        <translation>the modem is not looking for a network</translation>
    </message>
    <message>
        <source>сеть не найдена за 30 секунд</source>
        <translation>no network found within 30 seconds</translation>
    </message>
    <message>
        <source>сеть отказала в регистрации</source>
        <translation>the network refused the registration</translation>
    </message>
    <message>
        <source>состояние регистрации неизвестно</source>
        <translation>the registration state is unknown</translation>
    </message>
    <message>
        <source>Не выбран порт модема: выберите его в «Настройка модема»</source>
        <translation>No modem port is chosen: choose it in “Modem settings”</translation>
    </message>
    <message>
        <source>PIN-код SIM-карты — от 4 до 8 цифр</source>
        <translation>The SIM card&apos;s PIN is 4 to 8 digits</translation>
    </message>
    <message>
        <source>Номер SMS-центра может содержать только цифры и «+» в начале, не больше 20 цифр</source>
        <translation>The SMS centre&apos;s number may hold only digits and a leading “+”, at most 20 digits</translation>
    </message>
    <message>
        <source>Связь с модемом прервалась: он отключён или выключен</source>
        <translation>The link to the modem broke: it was unplugged or switched off</translation>
    </message>
    <message>
        <source>ответ модема не похож на ответ модема</source>
        <translation>the answer does not look like a modem&apos;s</translation>
    </message>
    <message>
        <source>SIM-карта заблокирована и просит PUK-код. Parlino его не вводит: разблокируйте SIM-карту в телефоне или через оператора</source>
        <translation>The SIM card is locked and asks for its PUK. Parlino does not enter it: unlock the SIM card in a phone or through the operator</translation>
    </message>
    <message>
        <source>SIM-карта просит PIN-код: введите его в «Настройка модема»</source>
        <translation>The SIM card asks for its PIN: type it in “Modem settings”</translation>
    </message>
    <message>
        <source>SIM-карта уже отвергла сохранённый PIN-код, и он не отправлен снова, чтобы не заблокировать её: введите верный PIN-код в «Настройка модема»</source>
        <translation>The SIM card has already refused the stored PIN, and it was not given again so as not to lock the card: type the right PIN in “Modem settings”</translation>
    </message>
    <message>
        <source>SIM-карта не приняла PIN-код. Он отмечен как неверный и больше не будет отправлен; введите верный PIN-код в «Настройка модема» (после трёх неверных попыток SIM-карта блокируется)</source>
        <translation>The SIM card did not take the PIN. It is marked as wrong and will not be given again; type the right PIN in “Modem settings” (after three wrong tries the SIM card locks)</translation>
    </message>
    <message>
        <source>SIM-карта просит код, который Parlino не вводит</source>
        <translation>the SIM card asks for a code Parlino does not enter</translation>
    </message>
    <message>
        <source>SIM-карта не готова</source>
        <translation>the SIM card is not ready</translation>
    </message>
    <message>
        <source>PIN-код SIM-карты не сохранён: ключ для его защиты недоступен</source>
        <translation>The SIM card&apos;s PIN was not saved: the key that protects it is out of reach</translation>
    </message>
    <message>
        <source>настройка модема</source>
        <translation>modem settings</translation>
    </message>
    <message>
        <source>SIM-карта готова</source>
        <translation>The SIM card is ready</translation>
    </message>
    <message>
        <source>SIM-карта просит PIN-код; он будет введён при отправке</source>
        <translation>The SIM card asks for its PIN; it will be given when sending</translation>
    </message>
    <message>
        <source>SIM-карта заблокирована и просит PUK-код</source>
        <translation>The SIM card is locked and asks for its PUK</translation>
    </message>
    <message>
        <source>SIM-карта</source>
        <translation>SIM card</translation>
    </message>
    <message>
        <source>домашняя сеть</source>
        <translation>home network</translation>
    </message>
    <message>
        <source>роуминг</source>
        <translation>roaming</translation>
    </message>
    <message>
        <source>модем ищет сеть</source>
        <translation>the modem is looking for a network</translation>
    </message>
    <message>
        <source>Уровень сигнала неизвестен</source>
        <translation>Signal strength unknown</translation>
    </message>
    <message>
        <source>без названия</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>%1 (модем ответил %2)</source>
        <translation>%1 (the modem answered %2)</translation>
    </message>
    <message>
        <source>На порту %1 не модем: нет ответа «OK» на команду AT за 2 секунды</source>
        <translation>No modem on port %1: no “OK” to the AT command within 2 seconds</translation>
    </message>
    <message>
        <source>Порт %1 не найден: модем не подключён или получил другое имя. Выберите порт в «Настройка модема»</source>
        <translation>Port %1 not found: the modem is not plugged in or got another name. Choose the port in “Modem settings”</translation>
    </message>
    <message>
        <source>Порт %1 занят другой программой; Parlino не отнимает его. Закройте ту программу и отправьте снова</source>
        <translation>Port %1 is held by another program; Parlino does not take it over. Close that program and send again</translation>
    </message>
    <message>
        <source>Порт %1 не открылся: %2</source>
        <translation>Port %1 did not open: %2</translation>
    </message>
    <message>
        <source>Модем не выполнил команду %1: %2</source>
        <translation>The modem did not carry out %1: %2</translation>
    </message>
    <message>
        <source>Модем не ответил вовремя на команду %1</source>
        <translation>The modem did not answer %1 in time</translation>
    </message>
    <message>
        <source>Модем не зарегистрирован в сети: %1</source>
        <translation>The modem is not registered in a network: %1</translation>
    </message>
    <message>
        <source>Модем не отправил часть %1: %2</source>
        <translation>The modem did not send part %1: %2</translation>
    </message>
    <message>
        <source>Модем не подтвердил часть %1 за 30 секунд: она могла уйти. Остальные части не отправлены; их можно дослать из журнала</source>
        <translation>The modem did not confirm part %1 within 30 seconds: it may have gone. The other parts were not sent; they can be sent from the journal</translation>
    </message>
    <message>
        <source>Модем отключился во время отправки: ушло частей %1 из %2, остальные можно дослать из журнала</source>
        <translation>The modem went away during the send: %1 of %2 parts left, the rest can be sent from the journal</translation>
    </message>
    <message>
        <source>Модем отвечает: %1</source>
        <translation>The modem answers: %1</translation>
    </message>
    <message>
        <source>Модем зарегистрирован в сети: %1</source>
        <translation>The modem is registered: %1</translation>
    </message>
    <message>
        <source>Уровень сигнала: %1 из 31</source>
        <translation>Signal strength: %1 of 31</translation>
    </message>
    <message>
        <source>Доставлено частей: %1 из %2</source>
        <translation>Parts delivered: %1 of %2</translation>
    </message>
    <message>
        <source>SIM-карты</source>
        <translation>SIM card</translation>
    </message>
    <message>
        <source>порт %1, %2 бод</source>
        <translation>port %1, %2 baud</translation>
    </message>
    <message>
        <source>SMS отправлено. Пока окно Parlino открыто, оно до %1 мин. ждёт отчёты о доставке и держит порт модема; другая программа получит порт раньше, если закрыть Parlino или отправить через модем новое сообщение</source>
        <translation>SMS sent. While the Parlino window is open, it awaits the delivery reports for up to %1 min. and holds the modem&apos;s port; another program gets the port sooner if Parlino is closed or a new message is sent through the modem</translation>
    </message>
    <message>
        <source>Через модем сообщение может занять не больше 255 SMS</source>
        <translation>Through the modem a message may take at most 255 SMS</translation>
    </message>
    <message>
        <source>сутки</source>
        <translation>a day</translation>
    </message>
    <message>
        <source>1 час</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>12 часов</source>
        <translation>12 hours</translation>
    </message>
    <message>
        <source>3 суток</source>
        <translation>3 days</translation>
    </message>
    <message>
        <source>неделя</source>
        <translation>a week</translation>
    </message>
    <message>
        <source>сколько позволит центр</source>
        <translation>as long as the centre allows</translation>
    </message>
    <message>
        <source>%1 (%2 из %3)</source>
        <translation>%1 (%2 of %3)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Адрес сервера</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>Пользователь</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Отправитель</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Отправитель (from)</source>
        <translation>Sender (from)</translation>
    </message>
    <message>
        <source>Номер отправителя (From)</source>
        <translation>Sender number (From)</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Не удается создать файл блокировки ни в «%1», ни в «%2»; если запустить программу ещё раз, копии перепишут настройки и историю друг друга</source>
        <translation>Cannot create the lock file in “%1” or in “%2”; if the program is started again, the copies will overwrite each other’s settings and history</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>TfmAdd</name>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Группы</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Группы, в которых контакт: отметьте нужные пробелом или мышью</source>
        <translation>The groups the contact is in: check them with Space or the mouse</translation>
    </message>
    <message>
        <source>имя новой группы</source>
        <translation>new group's name</translation>
    </message>
    <message>
        <source>Имя новой группы</source>
        <translation>New group's name</translation>
    </message>
    <message>
        <source>новая группа</source>
        <translation>new group</translation>
    </message>
</context>
<context>
    <name>TfmJournal</name>
    <message>
        <source>Журнал отправок</source>
        <translation>Sent Messages Journal</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Отправки</source>
        <translation>Sends</translation>
    </message>
    <message>
        <source>В редактор</source>
        <translation>To Editor</translation>
    </message>
    <message>
        <source>Отправить оставшиеся</source>
        <translation>Send the Rest</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Очистить журнал</source>
        <translation>Clear Journal</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Удалить из журнала все записи?</source>
        <translation>Delete all records from the journal?</translation>
    </message>
    <message>
        <source>ещё…</source>
        <translation>more…</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Телефон</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Оператор</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Тема</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>  Отправлять кирилицу?  </source>
        <translation>  Send Cyrillic?  </translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Рисунок телефона</source>
        <translation>Telephone picture</translation>
    </message>
    <message>
        <source>Телефонный аппарат, украшение окна</source>
        <translation>A telephone set, the window’s decoration</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Транслитерация</source>
        <translation>Transliterate</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Символов</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>SMS-Сообщений</source>
        <translation>SMS messages</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Символов: %1</source>
        <translation>Characters: %1</translation>
    </message>
    <message>
        <source>SMS-Сообщений: %1</source>
        <translation>SMS messages: %1</translation>
    </message>
    <message>
        <source>Отправить</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Журнал</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Шлюз «%1» этой записи больше не поддерживается</source>
        <translation>The gate “%1” of this record is no longer supported</translation>
    </message>
    <message>
        <source>Сохранено в UTF-8: в тексте есть символы, которых нет в Windows-1251</source>
        <translation>Saved in UTF-8: the text has characters that Windows-1251 lacks</translation>
    </message>
    <message>
        <source>%1 получатель, %2 SMS</source>
        <translation>%1 recipients, %2 SMS</translation>
    </message>
    <message>
        <source>%1 получателя, %2 SMS</source>
        <translation>%1 recipients, %2 SMS</translation>
    </message>
    <message>
        <source>%1 получателей, %2 SMS</source>
        <translation>%1 recipients, %2 SMS</translation>
    </message>
</context>
<context>
    <name>TfmModem</name>
    <message>
        <source>Настройка модема</source>
        <translation>Modem Settings</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Последовательный порт модема; можно вписать путь к устройству</source>
        <translation>The modem&apos;s serial port; a device path may be typed</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>PIN-код SIM-карты</source>
        <translation>of the SIM card&apos;s PIN</translation>
    </message>
    <message>
        <source>Нужен, только если SIM-карта просит PIN-код</source>
        <translation>Needed only if the SIM card asks for a PIN</translation>
    </message>
    <message>
        <source>Номер SMS-центра</source>
        <translation>SMS centre number</translation>
    </message>
    <message>
        <source>Можно не указывать: тогда берётся номер, записанный на SIM-карте</source>
        <translation>May be left empty: the number stored on the SIM card is used then</translation>
    </message>
    <message>
        <source>Запрашивать отчёты о доставке</source>
        <translation>Ask for delivery reports</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Хранить SMS в центре</source>
        <translation>Keep SMS at the centre</translation>
    </message>
    <message>
        <source>Сколько SMS-центр пытается доставить сообщение получателю, который недоступен</source>
        <translation>How long the SMS centre tries to deliver the message to a recipient who is out of reach</translation>
    </message>
</context>
<context>
    <name>TfmOptions</name>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Отправлять SMS через </source>
        <translation>Send SMS through </translation>
    </message>
    <message>
        <source>Ваш E-Mail</source>
        <translation>Your e-mail</translation>
    </message>
    <message>
        <source>Нумеровать сообщения</source>
        <translation>Number the messages</translation>
    </message>
    <message>
        <source>Сворачивать в Трей</source>
        <translation>Minimise to the tray</translation>
    </message>
    <message>
        <source>Автоматическая транслитерация перед отправкой</source>
        <translation>Transliterate automatically before sending</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>системный</source>
        <translation>system</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске программы</source>
        <translation>The language changes at the next start</translation>
    </message>
    <message>
        <source>Вести журнал</source>
        <translation>Keep a journal</translation>
    </message>
    <message>
        <source>Хранить журнал</source>
        <translation>Keep for</translation>
    </message>
    <message numerus="yes">
        <source>%n дней</source>
        <comment>the journal kept for</comment>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>Контрастное оформление</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Пауза между получателями, с</source>
        <translation>Pause between recipients, s</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Текст вместо имени</source>
        <translation>Text in place of the name</translation>
    </message>
</context>
<context>
    <name>TfmPBook</name>
    <message>
        <source>Телефонная книга</source>
        <translation>Phone book</translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>добавить</source>
        <translation>add</translation>
    </message>
    <message>
        <source>удалить</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>изменить</source>
        <translation>edit</translation>
    </message>
    <message>
        <source>поиск</source>
        <translation>search</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Адрес электронной почты</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>Импорт…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Экспорт…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Контакты не экспортированы. %1</source>
        <translation>The contacts were not exported. %1</translation>
    </message>
    <message>
        <source>В телефонной книге уже %1 контактов, больше она не вмещает. Чтобы добавить новый, удалите ненужный.</source>
        <translation>The phone book already holds %1 contacts, as many as it can. To add a new one, delete one you no longer need.</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Телефонная книга не сохранена. %1</source>
        <translation>The phone book was not saved. %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Группы контактов не сохранены. %1</source>
        <translation>The contact groups were not saved. %1</translation>
    </message>
    <message>
        <source>Отправить выбранным</source>
        <translation>Send to the chosen</translation>
    </message>
</context>
<context>
    <name>TfmPhone</name>
    <message>
        <source>Настройка телефона</source>
        <translation>Phone settings</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Адрес, который показывает приложение SMS Gateway на телефоне</source>
        <translation>The address the SMS Gateway app shows on the phone</translation>
    </message>
    <message>
        <source>Имя пользователя</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Файл сертификатов</source>
        <translation>Certificates file</translation>
    </message>
    <message>
        <source>Для адреса https: сертификаты удостоверяющих центров (PEM), которым доверять помимо системных; можно не указывать</source>
        <translation>For an https address: certificate authorities (PEM) to trust besides the system’s; may be left empty</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfmProvider</name>
    <message>
        <source>Настройка провайдера</source>
        <translation>Provider settings</translation>
    </message>
    <message>
        <source>Провайдер</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>Адрес сервера</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>Имя пользователя</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Пароль или ключ</source>
        <translation>Password or key</translation>
    </message>
    <message>
        <source>Отправитель</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Файл сертификатов</source>
        <translation>Certificates file</translation>
    </message>
    <message>
        <source>Для адреса https: сертификаты удостоверяющих центров (PEM), которым доверять помимо системных; можно не указывать</source>
        <translation>For an https address: certificate authorities (PEM) to trust besides the system’s; may be left empty</translation>
    </message>
    <message>
        <source>Адрес http://: пароль и сообщения уйдут на сервер незашифрованными. Используйте его только в своей сети</source>
        <translation>An http:// address: the password and the messages go to the server unencrypted. Use it on your own network only</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfmProxy</name>
    <message>
        <source>Настройка прокси</source>
        <translation>Proxy settings</translation>
    </message>
    <message>
        <source>Прокси-сервер</source>
        <translation>Proxy server</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Имя пользователя</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfmSearch</name>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Что искать</source>
        <translation>What to look for</translation>
    </message>
    <message>
        <source>по имени</source>
        <translation>by name</translation>
    </message>
    <message>
        <source>по E-Mail</source>
        <translation>by e-mail</translation>
    </message>
    <message>
        <source>Искать</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>Nothing found</translation>
    </message>
</context>
<context>
    <name>TfmSmtp</name>
    <message>
        <source>Настройка SMTP</source>
        <translation>SMTP settings</translation>
    </message>
    <message>
        <source>Шифрование</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Имя пользователя</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Файл сертификатов</source>
        <translation>Certificates file</translation>
    </message>
    <message>
        <source>Сертификаты удостоверяющих центров (PEM), которым доверять помимо системных; можно не указывать</source>
        <translation>Certificate authorities (PEM) to trust besides the system’s; may be left empty</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TitlePicture</name>
    <message>
        <source>SMS с вашего компьютера</source>
        <translation>SMS from your computer</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Программа: команда Parlino</source>
        <translation>Program: the Parlino team</translation>
    </message>
    <message>
        <source>Огонь и картинка — своими руками</source>
        <translation>Fire and picture: handmade</translation>
    </message>
    <message>
        <source>Щёлкните по огню, чтобы закрыть</source>
        <translation>Click the fire to close</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Панель инструментов</source>
        <translation>Toolbar</translation>
    </message>
</context>
<context>
    <name>fieldRow</name>
    <message>
        <source>Сохранённый пароль недоступен</source>
        <translation>The saved password is out of reach</translation>
    </message>
</context>
</TS>
