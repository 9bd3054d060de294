<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>CheckRow</name>
    <message>
        <source>Проверить</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Проверка...</source>
        <translation>Перевірка...</translation>
    </message>
</context>
<context>
    <name>JournalModel</name>
    <message>
        <source>%1 из %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Получатель</source>
        <translation>Одержувач</translation>
    </message>
    <message>
        <source>Шлюз</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Части</source>
        <translation>Частини</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Доставка</source>
        <translation>Доставка</translation>
    </message>
    <message>
        <source>; часть %1 могла дойти</source>
        <translation>; частина %1 могла дійти</translation>
    </message>
    <message>
        <source>; части %1 могли дойти</source>
        <translation>; частини %1 могли дійти</translation>
    </message>
    <message>
        <source>%1 получатель</source>
        <translation>%1 одержувач</translation>
    </message>
    <message>
        <source>%1 получателя</source>
        <translation>%1 одержувачі</translation>
    </message>
    <message>
        <source>%1 получателей</source>
        <translation>%1 одержувачів</translation>
    </message>
</context>
<context>
    <name>MessageBoxReporter</name>
    <message>
        <source>Да</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Ошибка при загрузке программы</source>
        <translation>Помилка під час завантаження програми</translation>
    </message>
    <message>
        <source>Программа уже запущена, но не отвечает</source>
        <translation>Програму вже запущено, але вона не відповідає</translation>
    </message>
    <message>
        <source>Пароль прокси-сервера не сохранён: ключ для его защиты недоступен</source>
        <translation>Пароль проксі-сервера не збережено: ключ для його захисту недоступний</translation>
    </message>
    <message>
        <source>Пароль SMTP-сервера не сохранён: ключ для его защиты недоступен</source>
        <translation>Пароль SMTP-сервера не збережено: ключ для його захисту недоступний</translation>
    </message>
    <message>
        <source>Импорт контактов завершён.</source>
        <translation>Імпорт контактів завершено.</translation>
    </message>
    <message>
        <source>Добавлено</source>
        <translation>Додано</translation>
    </message>
    <message>
        <source>Уже были в книге</source>
        <translation>Вже були в книзі</translation>
    </message>
    <message>
        <source>Не удалось прочитать</source>
        <translation>Не вдалося прочитати</translation>
    </message>
    <message>
        <source>Импорт контактов</source>
        <translation>Імпорт контактів</translation>
    </message>
    <message>
        <source>Не удается открыть файл</source>
        <translation>Не вдається відкрити файл</translation>
    </message>
    <message>
        <source>Адрес отправителя и тема слишком длинные: в SMS не остаётся места для текста. Сократите адрес или тему.</source>
        <translation>Адреса відправника й тема задовгі: в SMS не лишається місця для тексту. Скоротіть адресу або тему.</translation>
    </message>
    <message>
        <source>Номер, адрес оператора, адрес отправителя или тема содержат перевод строки или нулевой символ. Сообщение не отправлено.</source>
        <translation>Номер, адреса оператора, адреса відправника або тема містять переведення рядка або нульовий символ. Повідомлення не надіслано.</translation>
    </message>
    <message>
        <source>Шлюз Kyivstar, UMS, Well-Com, Golden Telekom</source>
        <translation>Шлюз Kyivstar, UMS, Well-Com, Golden Telekom</translation>
    </message>
    <message>
        <source>Шлюз Orbis_Site (по всему миру 2 SMS на один номер)</source>
        <translation>Шлюз Orbis_Site (по всьому світу 2 SMS на один номер)</translation>
    </message>
    <message>
        <source>Порт SMTP-сервера должен быть числом от 1 до 65535</source>
        <translation>Порт SMTP-сервера має бути числом від 1 до 65535</translation>
    </message>
    <message>
        <source>Сертификат сервера не прошёл проверку</source>
        <translation>Сертифікат сервера не пройшов перевірку</translation>
    </message>
    <message>
        <source>В файле доверенных сертификатов нет ни одного сертификата</source>
        <translation>У файлі довірених сертифікатів немає жодного сертифіката</translation>
    </message>
    <message>
        <source>Не удалось установить защищённое соединение с сервером</source>
        <translation>Не вдалося встановити захищене з’єднання з сервером</translation>
    </message>
    <message>
        <source>Сервер не предлагает STARTTLS; без шифрования письма не отправляются</source>
        <translation>Сервер не пропонує STARTTLS; без шифрування листи не надсилаються</translation>
    </message>
    <message>
        <source>Сервер отказал в STARTTLS</source>
        <translation>Сервер відмовив у STARTTLS</translation>
    </message>
    <message>
        <source>Сервер не предлагает вход по паролю (AUTH PLAIN или AUTH LOGIN) по защищённому соединению</source>
        <translation>Сервер не пропонує вхід за паролем (AUTH PLAIN або AUTH LOGIN) через захищене з’єднання</translation>
    </message>
    <message>
        <source>Сервер отказал во входе</source>
        <translation>Сервер відмовив у вході</translation>
    </message>
    <message>
        <source>Произошла ошибка при соеденение с сервером</source>
        <translation>Сталася помилка під час з’єднання з сервером</translation>
    </message>
    <message>
        <source>Произошла ошибка при отправке SMS</source>
        <translation>Сталася помилка під час надсилання SMS</translation>
    </message>
    <message>
        <source>Произошла ошибка при отсоеденение от сервера</source>
        <translation>Сталася помилка під час від’єднання від сервера</translation>
    </message>
    <message>
        <source>Сертификат сервера подтверждён, соединение защищено</source>
        <translation>Сертифікат сервера підтверджено, з’єднання захищене</translation>
    </message>
    <message>
        <source>Вход на сервер выполнен</source>
        <translation>Вхід на сервер виконано</translation>
    </message>
    <message>
        <source>Не удается записать файл</source>
        <translation>Не вдається записати файл</translation>
    </message>
    <message>
        <source>Не удается создать папку</source>
        <translation>Не вдається створити теку</translation>
    </message>
    <message>
        <source>Не удается прочитать файл</source>
        <translation>Не вдається прочитати файл</translation>
    </message>
    <message>
        <source>Не удается сохранить копию файла</source>
        <translation>Не вдається зберегти копію файлу</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>испорчен</source>
        <translation>пошкоджено</translation>
    </message>
    <message>
        <source>прочитан не полностью</source>
        <translation>прочитано не повністю</translation>
    </message>
    <message>
        <source>не удалось прочитать</source>
        <translation>не вдалося прочитати</translation>
    </message>
    <message>
        <source>Адрес шлюза содержит недопустимые символы (перевод строки или нулевой символ)</source>
        <translation>Адреса шлюзу містить неприпустимі символи (переведення рядка або нульовий символ)</translation>
    </message>
    <message>
        <source>Адрес прокси-сервера содержит недопустимые символы (перевод строки или нулевой символ)</source>
        <translation>Адреса проксі-сервера містить неприпустимі символи (переведення рядка або нульовий символ)</translation>
    </message>
    <message>
        <source>Имя пользователя прокси содержит недопустимые символы (перевод строки или нулевой символ)</source>
        <translation>Ім’я користувача проксі містить неприпустимі символи (переведення рядка або нульовий символ)</translation>
    </message>
    <message>
        <source>Имя пользователя прокси не может содержать двоеточие</source>
        <translation>Ім’я користувача проксі не може містити двокрапку</translation>
    </message>
    <message>
        <source>Пароль передаётся только по защищённому соединению: выберите STARTTLS или SSL/TLS в настройке SMTP</source>
        <translation>Пароль передається лише через захищене з’єднання: оберіть STARTTLS або SSL/TLS у налаштуванні SMTP</translation>
    </message>
    <message>
        <source>срок действия сертификата истёк</source>
        <translation>строк дії сертифіката минув</translation>
    </message>
    <message>
        <source>срок действия сертификата ещё не начался</source>
        <translation>строк дії сертифіката ще не почався</translation>
    </message>
    <message>
        <source>сертификат выдан другому серверу</source>
        <translation>сертифікат видано іншому серверу</translation>
    </message>
    <message>
        <source>сертификат выдан неизвестным удостоверяющим центром</source>
        <translation>сертифікат видано невідомим центром сертифікації</translation>
    </message>
    <message>
        <source>сертификат не подтверждён</source>
        <translation>сертифікат не підтверджено</translation>
    </message>
    <message>
        <source>%1 «%2»: %3</source>
        <translation>%1 «%2»: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Нет права на запись в файл «%1»; он оставлен как был</source>
        <translation>Немає права на запис у файл «%1»; його залишено як був</translation>
    </message>
    <message>
        <source>Файл «%1» не удалось прочитать при запуске; он оставлен как был</source>
        <translation>Файл «%1» не вдалося прочитати під час запуску; його залишено як був</translation>
    </message>
    <message>
        <source>Файл настроек «%1» %2; он сохранён как «%3»</source>
        <translation>Файл налаштувань «%1»: %2; його збережено як «%3»</translation>
    </message>
    <message>
        <source>Не прочитаны значения настроек: %1; для них взяты значения по умолчанию</source>
        <translation>Не прочитано значення налаштувань: %1; для них узято типові значення</translation>
    </message>
    <message>
        <source>%1 — не файл с контактами.</source>
        <translation>%1 — не файл із контактами.</translation>
    </message>
    <message>
        <source>Файл %1 слишком велик для файла контактов: больше %2 МБ.</source>
        <translation>Файл %1 завеликий для файлу контактів: понад %2 МБ.</translation>
    </message>
    <message>
        <source>Телефонная книга вмещает %1 контактов. Из файла «%2» не загружено контактов: %3, первый из них — «%4». Файл будет целиком сохранён рядом как «%5» перед первой записью книги.</source>
        <translation>Телефонна книга вміщує %1 контактів. З файлу «%2» не завантажено контактів: %3, перший із них — «%4». Файл буде цілком збережено поруч як «%5» перед першим записом книги.</translation>
    </message>
    <message>
        <source>«%1» — файл самой телефонной книги. Выберите для экспорта другое имя.</source>
        <translation>«%1» — файл самої телефонної книги. Оберіть для експорту іншу назву.</translation>
    </message>
    <message>
        <source>Не поместилось (в книге не больше %1 контактов)</source>
        <translation>Не вмістилося (у книзі не більше %1 контактів)</translation>
    </message>
    <message>
        <source>%1 (первая такая запись — в строке %2).</source>
        <translation>%1 (перший такий запис — у рядку %2).</translation>
    </message>
    <message>
        <source>Соединение с сервером %1:%2 установлено</source>
        <translation>З’єднання з сервером %1:%2 встановлено</translation>
    </message>
    <message>
        <source>Отправлено %1 из %2</source>
        <translation>Надіслано %1 з %2</translation>
    </message>
    <message>
        <source>Шлюз оператора закрыт: сообщение, скорее всего, не будет доставлено. Отправить всё равно?</source>
        <translation>Шлюз оператора закрито: повідомлення, найімовірніше, не буде доставлено. Надіслати все одно?</translation>
    </message>
    <message>
        <source>Шлюз оператора закрыт</source>
        <translation>Шлюз оператора закрито</translation>
    </message>
    <message>
        <source>всегда</source>
        <translation>завжди</translation>
    </message>
    <message>
        <source>Не выбран оператор или для него не указан адрес шлюза: выберите оператора получателя. Сообщение не отправлено.</source>
        <translation>Оператора не вибрано або для нього не вказано адресу шлюзу: виберіть оператора одержувача. Повідомлення не надіслано.</translation>
    </message>
    <message>
        <source>Шлюз оператора закрыт с %1</source>
        <translation>Шлюз оператора закрито з %1</translation>
    </message>
    <message>
        <source>Шлюз оператора закроется %1</source>
        <translation>Шлюз оператора закриється %1</translation>
    </message>
    <message>
        <source>Журнал «%1» повреждён; до конца работы он открыт только для чтения</source>
        <translation>Журнал «%1» пошкоджено; до кінця роботи його відкрито лише для читання</translation>
    </message>
    <message>
        <source>Журнал «%1» не открыт: %2</source>
        <translation>Журнал «%1» не відкрито: %2</translation>
    </message>
    <message>
        <source>Журнал «%1» повреждён и не отложен: %2</source>
        <translation>Журнал «%1» пошкоджено, і його не вдалося відкласти: %2</translation>
    </message>
    <message>
        <source>Журнал «%1» был повреждён; он сохранён как «%2», начат новый журнал</source>
        <translation>Журнал «%1» було пошкоджено; його збережено як «%2», розпочато новий журнал</translation>
    </message>
    <message>
        <source>Журнал «%1» записан более новой версией программы; он открыт только для чтения</source>
        <translation>Журнал «%1» записано новішою версією програми; його відкрито лише для читання</translation>
    </message>
    <message>
        <source>Журнал «%1» открыт только для чтения: нет права записи</source>
        <translation>Журнал «%1» відкрито лише для читання: немає права на запис</translation>
    </message>
    <message>
        <source>Журнал «%1» не записан: он открыт только для чтения</source>
        <translation>Журнал «%1» не записано: його відкрито лише для читання</translation>
    </message>
    <message>
        <source>Журнал «%1» не записан: %2</source>
        <translation>Журнал «%1» не записано: %2</translation>
    </message>
    <message>
        <source>предупреждение: %1</source>
        <translation>попередження: %1</translation>
    </message>
    <message>
        <source>предупреждение: символов, которых нет в кодировке Windows-1251, заменено на «?»: %1</source>
        <translation>попередження: символів, яких немає в кодуванні Windows-1251, замінено на «?»: %1</translation>
    </message>
    <message>
        <source>отправка остановлена: %1</source>
        <translation>надсилання зупинено: %1</translation>
    </message>
    <message>
        <source>неизвестный оператор: %1 (--operator: %2)</source>
        <translation>невідомий оператор: %1 (--operator: %2)</translation>
    </message>
    <message>
        <source>не выбран оператор (--operator: %1)</source>
        <translation>оператора не вибрано (--operator: %1)</translation>
    </message>
    <message>
        <source>сохранённый пароль %1 не открыть: ключ его защиты недоступен (служба паролей рабочего стола не отвечает, файл ключа %2 не найден). Запустите команду в сеансе рабочего стола (с его DBUS_SESSION_BUS_ADDRESS) или держите ключ в этом файле с правами 0600. С пустым паролем сообщение не отправляется.</source>
        <translation>збережений пароль %1 не відкрити: ключ його захисту недоступний (служба паролів робочого столу не відповідає, файл ключа %2 не знайдено). Запустіть команду в сеансі робочого столу (з його DBUS_SESSION_BUS_ADDRESS) або тримайте ключ у цьому файлі з правами 0600. З порожнім паролем повідомлення не надсилається.</translation>
    </message>
    <message>
        <source>Параметру %1 не задано значение</source>
        <translation>Параметру %1 не задано значення</translation>
    </message>
    <message>
        <source>Неизвестный параметр: %1</source>
        <translation>Невідомий параметр: %1</translation>
    </message>
    <message>
        <source>Неизвестный шлюз: %1 (есть: %2)</source>
        <translation>Невідомий шлюз: %1 (є: %2)</translation>
    </message>
    <message>
        <source>                        %1  %2</source>
        <translation>                        %1  %2</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Адрес шлюза должен быть именем узла, адресом IPv4 или адресом IPv6 в квадратных скобках, после двоеточия может стоять порт от 1 до 65535</source>
        <translation>Адреса шлюзу має бути іменем вузла, адресою IPv4 або адресою IPv6 у квадратних дужках, після двокрапки може стояти порт від 1 до 65535</translation>
    </message>
    <message>
        <source>Не указан номер телефона</source>
        <translation>Не вказано номер телефону</translation>
    </message>
    <message>
        <source>Использование: parlino-send [параметры] НОМЕР [&lt; сообщение.txt]</source>
        <translation>Використання: parlino-send [параметри] НОМЕР [&lt; повідомлення.txt]</translation>
    </message>
    <message>
        <source>Отправляет SMS через шлюзы и с настройками программы Parlino.</source>
        <translation>Надсилає SMS через шлюзи та з налаштуваннями програми Parlino.</translation>
    </message>
    <message>
        <source>Текст берётся из --text или со стандартного ввода (UTF-8 или Windows-1251).</source>
        <translation>Текст береться з --text або зі стандартного введення (UTF-8 або Windows-1251).</translation>
    </message>
    <message>
        <source>  --gate ИМЯ          шлюз (по умолчанию из настроек):</source>
        <translation>  --gate ІМ&apos;Я         шлюз (типово з налаштувань):</translation>
    </message>
    <message>
        <source>  --operator ИМЯ      оператор из operator.dat (по умолчанию из настроек)</source>
        <translation>  --operator ІМ&apos;Я     оператор з operator.dat (типово з налаштувань)</translation>
    </message>
    <message>
        <source>  --subject ТЕКСТ     тема письма</source>
        <translation>  --subject ТЕКСТ     тема листа</translation>
    </message>
    <message>
        <source>  --cyrillic          отправлять кириллицу</source>
        <translation>  --cyrillic          надсилати кирилицю</translation>
    </message>
    <message>
        <source>  --no-cyrillic       не отправлять кириллицу (по умолчанию)</source>
        <translation>  --no-cyrillic       не надсилати кирилицю (типово)</translation>
    </message>
    <message>
        <source>  --translit          транслитерировать текст перед отправкой</source>
        <translation>  --translit          транслітерувати текст перед надсиланням</translation>
    </message>
    <message>
        <source>  --text ТЕКСТ        текст сообщения вместо стандартного ввода</source>
        <translation>  --text ТЕКСТ        текст повідомлення замість стандартного введення</translation>
    </message>
    <message>
        <source>  --dry-run           показать, что ушло бы на сервер, ничего не отправляя</source>
        <translation>  --dry-run           показати, що пішло б на сервер, нічого не надсилаючи</translation>
    </message>
    <message>
        <source>  --quiet             не показывать ход отправки</source>
        <translation>  --quiet             не показувати перебіг надсилання</translation>
    </message>
    <message>
        <source>  --json              напечатать итог одним объектом JSON</source>
        <translation>  --json              надрукувати підсумок одним об&apos;єктом JSON</translation>
    </message>
    <message>
        <source>  --help              эта справка</source>
        <translation>  --help              ця довідка</translation>
    </message>
    <message>
        <source>  --version           версия программы</source>
        <translation>  --version           версія програми</translation>
    </message>
    <message>
        <source>Код выхода: 0 все части отправлены; 1 часть не отправлена или отправка</source>
        <translation>Код виходу: 0 усі частини надіслано; 1 частину не надіслано або надсилання</translation>
    </message>
    <message>
        <source>остановлена; 2 неверные параметры или настройки; 3 нет нужного файла данных.</source>
        <translation>зупинено; 2 хибні параметри чи налаштування; 3 немає потрібного файлу даних.</translation>
    </message>
    <message>
        <source>Подробнее: parlino-send --help</source>
        <translation>Докладніше: parlino-send --help</translation>
    </message>
    <message>
        <source>нет текста сообщения: задайте --text или подайте его на стандартный ввод</source>
        <translation>немає тексту повідомлення: задайте --text або подайте його на стандартне введення</translation>
    </message>
    <message>
        <source>пустое сообщение не отправляется</source>
        <translation>порожнє повідомлення не надсилається</translation>
    </message>
    <message>
        <source>прокси-сервера</source>
        <translation>проксі-сервера</translation>
    </message>
    <message>
        <source>SMTP-сервера</source>
        <translation>сервера SMTP</translation>
    </message>
    <message>
        <source>сообщение не помещается ни в одну SMS этого шлюза</source>
        <translation>повідомлення не вміщається в жодне SMS цього шлюзу</translation>
    </message>
    <message>
        <source>журнал занят другой программой</source>
        <translation>журнал зайнятий іншою програмою</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>на диску немає місця</translation>
    </message>
    <message>
        <source>нет права записи</source>
        <translation>немає права на запис</translation>
    </message>
    <message>
        <source>файл повреждён</source>
        <translation>файл пошкоджено</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>помилка введення-виведення</translation>
    </message>
    <message>
        <source>часть %1 не отправлена: %2</source>
        <translation>частину %1 не надіслано: %2</translation>
    </message>
    <message>
        <source>ответ сервера: %1</source>
        <translation>відповідь сервера: %1</translation>
    </message>
    <message>
        <source>соединение с %1:%2</source>
        <translation>з&apos;єднання з %1:%2</translation>
    </message>
    <message>
        <source>TLS с %1: дальше шифровано; что пойдёт, решают предложения сервера</source>
        <translation>TLS з %1: далі зашифровано; що піде, залежить від пропозицій сервера</translation>
    </message>
    <message>
        <source>часть %1 (%2 из %3) ушла бы</source>
        <translation>частина %1 (%2 з %3) пішла б</translation>
    </message>
    <message>
        <source>ошибка: %1</source>
        <translation>помилка: %1</translation>
    </message>
    <message>
        <source>конец: ничего не отправлено</source>
        <translation>кінець: нічого не надіслано</translation>
    </message>
    <message>
        <source>Пароль телефона не сохранён: ключ для его защиты недоступен</source>
        <translation>Пароль телефону не збережено: ключ для його захисту недоступний</translation>
    </message>
    <message>
        <source>Мой телефон (Android)</source>
        <translation>Мій телефон (Android)</translation>
    </message>
    <message>
        <source>Не указан адрес телефона. Укажите его в окне «Настройка телефона» (кнопка «настройка телефона» в настройках)</source>
        <translation>Не вказано адресу телефону. Вкажіть її у вікні «Налаштування телефону» (кнопка «налаштування телефону» в налаштуваннях)</translation>
    </message>
    <message>
        <source>Адрес телефона должен иметь вид http://адрес:порт или https://адрес:порт (например, http://192.168.1.2:8080)</source>
        <translation>Адреса телефону має мати вигляд http://адреса:порт або https://адреса:порт (наприклад, http://192.168.1.2:8080)</translation>
    </message>
    <message>
        <source>Имя пользователя телефона не может содержать двоеточие</source>
        <translation>Ім’я користувача телефону не може містити двокрапку</translation>
    </message>
    <message>
        <source>Телефон недоступен: проверьте адрес, что компьютер и телефон в одной сети и что сервер приложения на телефоне включён</source>
        <translation>Телефон недоступний: перевірте адресу, чи комп’ютер і телефон в одній мережі і чи ввімкнено сервер застосунку на телефоні</translation>
    </message>
    <message>
        <source>Телефон не отвечает: время ожидания соединения истекло</source>
        <translation>Телефон не відповідає: час очікування з’єднання минув</translation>
    </message>
    <message>
        <source>Не удалось установить защищённое соединение с телефоном</source>
        <translation>Не вдалося встановити захищене з’єднання з телефоном</translation>
    </message>
    <message>
        <source>Сертификат телефона не прошёл проверку</source>
        <translation>Сертифікат телефону не пройшов перевірку</translation>
    </message>
    <message>
        <source>Телефон не ответил вовремя; сообщение могло уйти, проверьте телефон, прежде чем отправлять его снова</source>
        <translation>Телефон не відповів вчасно; повідомлення могло піти, перевірте телефон, перш ніж надсилати його знову</translation>
    </message>
    <message>
        <source>Телефон прислал неполный или непонятный ответ; сообщение могло уйти, проверьте телефон, прежде чем отправлять его снова</source>
        <translation>Телефон надіслав неповну або незрозумілу відповідь; повідомлення могло піти, перевірте телефон, перш ніж надсилати його знову</translation>
    </message>
    <message>
        <source>Соединение с телефоном прервано</source>
        <translation>З’єднання з телефоном перервано</translation>
    </message>
    <message>
        <source>Телефон не принял имя пользователя или пароль: проверьте их в окне «Настройка телефона»</source>
        <translation>Телефон не прийняв ім’я користувача або пароль: перевірте їх у вікні «Налаштування телефону»</translation>
    </message>
    <message>
        <source>Номер телефона не содержит ни одной цифры</source>
        <translation>Номер телефону не містить жодної цифри</translation>
    </message>
    <message>
        <source>Номер телефона может содержать только цифры, «+» в начале, пробелы, дефисы, точки и скобки</source>
        <translation>Номер телефону може містити лише цифри, «+» на початку, пробіли, дефіси, крапки й дужки</translation>
    </message>
    <message>
        <source>В международном номере после «+» может быть не больше 15 цифр</source>
        <translation>У міжнародному номері після «+» може бути не більше 15 цифр</translation>
    </message>
    <message>
        <source>ожидает отправки</source>
        <translation>очікує надсилання</translation>
    </message>
    <message>
        <source>обработано</source>
        <translation>оброблено</translation>
    </message>
    <message>
        <source>отправлено</source>
        <translation>надіслано</translation>
    </message>
    <message>
        <source>доставлено</source>
        <translation>доставлено</translation>
    </message>
    <message>
        <source>не отправлено</source>
        <translation>не надіслано</translation>
    </message>
    <message>
        <source>Нет текста сообщения</source>
        <translation>Немає тексту повідомлення</translation>
    </message>
    <message>
        <source>Ответ телефона не похож на ответ приложения SMS Gateway: в нём нет номера сообщения; сообщение могло уйти, проверьте телефон</source>
        <translation>Відповідь телефону не схожа на відповідь застосунку SMS Gateway: у ній немає номера повідомлення; повідомлення могло піти, перевірте телефон</translation>
    </message>
    <message>
        <source>Телефон принял SMS</source>
        <translation>Телефон прийняв SMS</translation>
    </message>
    <message>
        <source>Сертификат телефона подтверждён, соединение защищено</source>
        <translation>Сертифікат телефону підтверджено, з’єднання захищене</translation>
    </message>
    <message>
        <source>Вход выполнен: имя пользователя и пароль приняты</source>
        <translation>Вхід виконано: ім’я користувача і пароль прийнято</translation>
    </message>
    <message>
        <source>Телефон отвечает по адресу %1</source>
        <translation>Телефон відповідає за адресою %1</translation>
    </message>
    <message>
        <source>Приложение работает, версия %1</source>
        <translation>Застосунок працює, версія %1</translation>
    </message>
    <message>
        <source>%1: похоже, по этому адресу не приложение SMS Gateway</source>
        <translation>%1: схоже, за цією адресою не застосунок SMS Gateway</translation>
    </message>
    <message>
        <source>Телефон ответил ошибкой %1</source>
        <translation>Телефон відповів помилкою %1</translation>
    </message>
    <message>
        <source>Телефон принял SMS: %1</source>
        <translation>Телефон прийняв SMS: %1</translation>
    </message>
    <message>
        <source>Телефон не ответил вовремя</source>
        <translation>Телефон не відповів вчасно</translation>
    </message>
    <message>
        <source>Телефон прислал неполный или непонятный ответ</source>
        <translation>Телефон надіслав неповну або незрозумілу відповідь</translation>
    </message>
    <message>
        <source>Ответ телефона не похож на ответ приложения SMS Gateway</source>
        <translation>Відповідь телефону не схожа на відповідь застосунку SMS Gateway</translation>
    </message>
    <message>
        <source>Отправлено телефоном</source>
        <translation>Надіслано телефоном</translation>
    </message>
    <message>
        <source>Доставлено</source>
        <translation>Доставлено</translation>
    </message>
    <message>
        <source>причина неизвестна</source>
        <translation>причина невідома</translation>
    </message>
    <message>
        <source>В очереди телефона</source>
        <translation>У черзі телефону</translation>
    </message>
    <message>
        <source>Не доставлено: %1</source>
        <translation>Не доставлено: %1</translation>
    </message>
    <message>
        <source>Состояние сообщения неизвестно: %1</source>
        <translation>Стан повідомлення невідомий: %1</translation>
    </message>
    <message>
        <source>остановлено</source>
        <translation>зупинено</translation>
    </message>
    <message>
        <source>телефона</source>
        <translation>телефону</translation>
    </message>
    <message>
        <source>Сохранённый пароль %1 недоступен: ключ его защиты не найден. Введите пароль снова в настройках; с пустым паролем сообщение не отправляется.</source>
        <translation>Збережений пароль %1 недоступний: ключ його захисту не знайдено. Введіть пароль знову в налаштуваннях; з порожнім паролем повідомлення не надсилається.</translation>
    </message>
    <message>
        <source>Журнал отправок</source>
        <translation>Журнал надсилань</translation>
    </message>
    <message>
        <source>Прервалось отправок: %1; их можно дослать из журнала</source>
        <translation>Перервано надсилань: %1; їх можна надіслати до кінця з журналу</translation>
    </message>
    <message>
        <source>Часть %1 могла уже дойти до получателя: её данные ушли, но сервер не успел подтвердить её. Отправить её ещё раз вместе с остальными?</source>
        <translation>Частина %1 могла вже дійти до одержувача: її дані пішли, але сервер не встиг її підтвердити. Надіслати її ще раз разом з іншими?</translation>
    </message>
    <message>
        <source>Эта отправка ещё идёт</source>
        <translation>Це надсилання ще триває</translation>
    </message>
    <message>
        <source>Оставшиеся части этой отправки уже отправлены или отправляются: они в более поздней записи журнала</source>
        <translation>Решту частин цього надсилання вже надіслано або надсилається: вони в пізнішому записі журналу</translation>
    </message>
    <message>
        <source>Все части этой отправки подтверждены сервером</source>
        <translation>Сервер підтвердив усі частини цього надсилання</translation>
    </message>
    <message>
        <source>прервано</source>
        <translation>перервано</translation>
    </message>
    <message>
        <source>Этой записи больше нет в журнале</source>
        <translation>Цього запису більше немає в журналі</translation>
    </message>
    <message>
        <source>Часть %1 могла уйти: сервер не успел её подтвердить</source>
        <translation>Частина %1 могла піти: сервер не встиг її підтвердити</translation>
    </message>
    <message>
        <source>Сообщение займёт %1 SMS. Отправить их все?</source>
        <translation>Повідомлення займе %1 SMS. Надіслати їх усі?</translation>
    </message>
    <message>
        <source>сообщение займёт %1 SMS, больше %2; чтобы отправить его, задайте --max-parts %1</source>
        <translation>повідомлення займе %1 SMS, більше ніж %2; щоб надіслати його, задайте --max-parts %1</translation>
    </message>
    <message>
        <source>Параметру %1 нужно целое число больше нуля, а не «%2»</source>
        <translation>Параметру %1 потрібне ціле число більше нуля, а не «%2»</translation>
    </message>
    <message>
        <source>  --max-parts N       не больше N SMS в сообщении (по умолчанию %1)</source>
        <translation>  --max-parts N       не більше N SMS у повідомленні (типово %1)</translation>
    </message>
    <message>
        <source>В файле не было строки заголовков: столбцы определены по тому, что в них записано.</source>
        <translation>У файлі не було рядка заголовків: стовпці визначено за тим, що в них записано.</translation>
    </message>
    <message>
        <source>Не добавлено, номер длиннее %1 знаков: %2 (первый такой контакт — «%3»).</source>
        <translation>Не додано, номер довший за %1 знаків: %2 (перший такий контакт — «%3»).</translation>
    </message>
    <message>
        <source>Имена, в которых буквы вне кодировки Windows-1251 заменены на «?»: %1 (первое — «%2»).</source>
        <translation>Імена, в яких літери поза кодуванням Windows-1251 замінено на «?»: %1 (перше — «%2»).</translation>
    </message>
    <message>
        <source>Добавочные номера отброшены (книга их не хранит): %1 (первый — у «%2»).</source>
        <translation>Додаткові номери відкинуто (книга їх не зберігає): %1 (перший — у «%2»).</translation>
    </message>
    <message>
        <source>Текст сообщения содержит нулевой символ. Сообщение не отправлено.</source>
        <translation>Текст повідомлення містить нульовий символ. Повідомлення не надіслано.</translation>
    </message>
    <message>
        <source>Порт указан и в адресе SMTP-сервера, и в поле «Порт», и они разные. Действует порт из адреса сервера: уберите его оттуда или укажите в поле «Порт» тот же.</source>
        <translation>Порт указано і в адресі SMTP-сервера, і в полі «Порт», і вони різні. Діє порт з адреси сервера: приберіть його звідти або вкажіть у полі «Порт» той самий.</translation>
    </message>
    <message>
        <source>в тексте сообщения есть нулевой символ (NUL); такой текст не отправляется</source>
        <translation>у тексті повідомлення є нульовий символ (NUL); такий текст не надсилається</translation>
    </message>
    <message>
        <source>Отменено на телефоне</source>
        <translation>Скасовано на телефоні</translation>
    </message>
    <message>
        <source>Отменяется на телефоне</source>
        <translation>Скасовується на телефоні</translation>
    </message>
    <message>
        <source>отменено</source>
        <translation>скасовано</translation>
    </message>
    <message>
        <source>отменяется</source>
        <translation>скасовується</translation>
    </message>
    <message>
        <source>Телефон принял SMS, но дал ему номер, по которому нельзя узнать его состояние (длиннее 256 байт или с управляющими символами)</source>
        <translation>Телефон прийняв SMS, але дав йому номер, за яким не можна дізнатися його стан (довший за 256 байтів або з керівними символами)</translation>
    </message>
    <message>
        <source>Прокси-сервер не принял имя пользователя или пароль: проверьте их в окне «Настройка прокси»</source>
        <translation>Проксі-сервер не прийняв ім’я користувача або пароль: перевірте їх у вікні «Налаштування проксі»</translation>
    </message>
    <message>
        <source>Телефон ответил не так, как отвечает приложение SMS Gateway: похоже, по этому адресу другой сервер</source>
        <translation>Телефон відповів не так, як відповідає застосунок SMS Gateway: схоже, за цією адресою інший сервер</translation>
    </message>
    <message>
        <source>Приложение отвечает, но сообщает о неполадке: %1</source>
        <translation>Застосунок відповідає, але повідомляє про несправність: %1</translation>
    </message>
    <message>
        <source>настройка телефона</source>
        <translation>налаштування телефону</translation>
    </message>
    <message>
        <source>вход на сервер</source>
        <translation>вхід на сервер</translation>
    </message>
    <message>
        <source>настройка прокси</source>
        <translation>налаштування проксі</translation>
    </message>
    <message>
        <source>Этот шлюз передаёт только символы Windows-1251: %1 символов сообщения уйдут как «?». Отправить всё равно?</source>
        <translation>Цей шлюз передає лише символи Windows-1251: %1 символів повідомлення підуть як «?». Надіслати все одно?</translation>
    </message>
    <message>
        <source>В поле номера между разделителями нет номера (место %1); уберите лишний разделитель</source>
        <translation>У полі номера між роздільниками немає номера (місце %1); приберіть зайвий роздільник</translation>
    </message>
    <message>
        <source>Получателей %1, а за одну отправку можно не больше %2</source>
        <translation>Одержувачів %1, а за одне надсилання можна не більше %2</translation>
    </message>
    <message>
        <source>Номера, указанные несколько раз, получат одно сообщение: %1</source>
        <translation>Номери, вказані кілька разів, отримають одне повідомлення: %1</translation>
    </message>
    <message>
        <source>Номер %1: %2. Исправьте или уберите его; никому ничего не отправлено</source>
        <translation>Номер %1: %2. Виправте або приберіть його; нікому нічого не надіслано</translation>
    </message>
    <message>
        <source>Получатель %1 из %2, отправлено %3 из %4</source>
        <translation>Одержувач %1 з %2, надіслано %3 з %4</translation>
    </message>
    <message>
        <source>Сообщение получили %1 из %2; не получили: %3. Дослать не получившим?</source>
        <translation>Повідомлення отримали %1 з %2; не отримали: %3. Надіслати тим, хто не отримав?</translation>
    </message>
    <message>
        <source>Сообщение уйдёт %1 получателям, всего %2 SMS. Отправить?</source>
        <translation>Повідомлення піде %1 одержувачам, усього %2 SMS. Надіслати?</translation>
    </message>
    <message>
        <source>У получателей (%1) часть сообщения могла уже дойти: её данные ушли, но сервер не успел подтвердить её. Отправить и такие части ещё раз?</source>
        <translation>В одержувачів (%1) частина повідомлення могла вже дійти: її дані пішли, але сервер не встиг її підтвердити. Надіслати й такі частини ще раз?</translation>
    </message>
    <message>
        <source>Сообщение получили все получатели: %1</source>
        <translation>Повідомлення отримали всі одержувачі: %1</translation>
    </message>
    <message>
        <source>в строке %1 файла номеров нет номера</source>
        <translation>у рядку %1 файлу номерів немає номера</translation>
    </message>
    <message>
        <source>в файле номеров нет ни одного номера</source>
        <translation>у файлі номерів немає жодного номера</translation>
    </message>
    <message>
        <source>файл номеров %1: %2</source>
        <translation>файл номерів %1: %2</translation>
    </message>
    <message>
        <source>  --to-file ФАЙЛ      номера из файла: по одному в строке или CSV с номером и именем</source>
        <translation>  --to-file ФАЙЛ      номери з файлу: по одному в рядку або CSV з номером та ім’ям</translation>
    </message>
    <message>
        <source>Порт %1 занят службой ModemManager, и программа с ним не работает. Чтобы отдать модем программе, задайте его устройству свойство udev ID_MM_DEVICE_IGNORE или остановите службу (sudo systemctl stop ModemManager).</source>
        <translation>Порт %1 зайнятий службою ModemManager, і програма з ним не працює. Щоб віддати модем програмі, задайте його пристрою властивість udev ID_MM_DEVICE_IGNORE або зупиніть службу (sudo systemctl stop ModemManager).</translation>
    </message>
    <message>
        <source>Порт %1 занят службой ModemManager, и программа с ним не работает. Чтобы отдать модем программе, задайте его устройству свойство udev ID_MM_DEVICE_IGNORE или остановите службу (sudo systemctl stop ModemManager). Строка правила для файла /etc/udev/rules.d/99-parlino-modem.rules (затем переподключите модем): %2</source>
        <translation>Порт %1 зайнятий службою ModemManager, і програма з ним не працює. Щоб віддати модем програмі, задайте його пристрою властивість udev ID_MM_DEVICE_IGNORE або зупиніть службу (sudo systemctl stop ModemManager). Рядок правила для файлу /etc/udev/rules.d/99-parlino-modem.rules (потім перепідключіть модем): %2</translation>
    </message>
    <message>
        <source>Нет права открыть порт %1. Добавьте пользователя в группу %2, которой принадлежит устройство (sudo usermod -aG %2 $USER), и войдите в систему заново.</source>
        <translation>Немає права відкрити порт %1. Додайте користувача до групи %2, якій належить пристрій (sudo usermod -aG %2 $USER), і увійдіть у систему знову.</translation>
    </message>
    <message>
        <source>Файл групп контактов «%1» не прочитан: %2. Группы пока пусты; при первом их изменении файл будет отложен рядом с расширением .bad.</source>
        <translation>Файл груп контактів «%1» не прочитано: %2. Груп поки немає; за першої їх зміни файл буде відкладено поруч із розширенням .bad.</translation>
    </message>
    <message>
        <source>в нём нет верного JSON (ошибка около байта %1)</source>
        <translation>у ньому немає правильного JSON (помилка біля байта %1)</translation>
    </message>
    <message>
        <source>в нём нет поля «%1» нужного вида</source>
        <translation>у ньому немає поля «%1» потрібного виду</translation>
    </message>
    <message>
        <source>Группы «%1» нет в телефонной книге. Ничего не отправлено.</source>
        <translation>Групи «%1» немає в телефонній книзі. Нічого не надіслано.</translation>
    </message>
    <message>
        <source>В группе «%1» нет ни одного контакта с номером. Ничего не отправлено.</source>
        <translation>У групі «%1» немає жодного контакту з номером. Нічого не надіслано.</translation>
    </message>
    <message>
        <source>Получатель %1: после «@» нет имени группы. Ничего не отправлено.</source>
        <translation>Одержувач %1: після «@» немає назви групи. Нічого не надіслано.</translation>
    </message>
    <message>
        <source>Нет контакта в телефонной книге у номеров: %1. Вместо имени в тексте будет «%2». Отправить?</source>
        <translation>Немає контакту в телефонній книзі для номерів: %1. Замість імені в тексті буде «%2». Надіслати?</translation>
    </message>
    <message>
        <source>Нет контакта в телефонной книге у номеров: %1. Имя в тексте будет пропущено. Отправить?</source>
        <translation>Немає контакту в телефонній книзі для номерів: %1. Ім’я в тексті буде пропущено. Надіслати?</translation>
    </message>
    <message>
        <source>нет имени ни в файле номеров, ни в телефонной книге у номеров: %1</source>
        <translation>немає імені ні у файлі номерів, ні в телефонній книзі для номерів: %1</translation>
    </message>
    <message>
        <source>в тексте есть {имя}, но имени нет ни у одного номера: ни в файле номеров, ни в телефонной книге, а «Текст вместо имени» в настройках пуст; ничего не отправлено</source>
        <translation>у тексті є {имя}, але імені немає в жодного номера: ні у файлі номерів, ні в телефонній книзі, а «Текст замість імені» в налаштуваннях порожній; нічого не надіслано</translation>
    </message>
    <message>
        <source>SMS-провайдер (HTTP API)</source>
        <translation>Провайдер SMS (HTTP API)</translation>
    </message>
    <message>
        <source>Ответ провайдера не подходит ни под одно правило его описания; SMS могло уйти: проверьте отчёт провайдера, прежде чем отправлять его снова</source>
        <translation>Відповідь провайдера не підходить під жодне правило його опису; SMS могло піти: перевірте звіт провайдера, перш ніж надсилати його знову</translation>
    </message>
    <message>
        <source>Провайдер не принял имя, пароль или ключ: проверьте их в окне «Настройка провайдера»</source>
        <translation>Провайдер не прийняв ім’я, пароль або ключ: перевірте їх у вікні «Налаштування провайдера»</translation>
    </message>
    <message>
        <source>Провайдер не принял номер получателя</source>
        <translation>Провайдер не прийняв номер одержувача</translation>
    </message>
    <message>
        <source>Провайдер не отправил SMS: на счёте не хватает средств</source>
        <translation>Провайдер не надіслав SMS: на рахунку бракує коштів</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>файл завеликий</translation>
    </message>
    <message>
        <source>в файле нет объекта JSON</source>
        <translation>у файлі немає об’єкта JSON</translation>
    </message>
    <message>
        <source>это не JSON</source>
        <translation>це не JSON</translation>
    </message>
    <message>
        <source>Сервер провайдера недоступен: проверьте адрес и соединение</source>
        <translation>Сервер провайдера недоступний: перевірте адресу та з’єднання</translation>
    </message>
    <message>
        <source>Сервер провайдера не отвечает: время ожидания соединения истекло</source>
        <translation>Сервер провайдера не відповідає: час очікування з’єднання минув</translation>
    </message>
    <message>
        <source>Не удалось установить защищённое соединение с провайдером</source>
        <translation>Не вдалося встановити захищене з’єднання з провайдером</translation>
    </message>
    <message>
        <source>Сертификат сервера провайдера не прошёл проверку</source>
        <translation>Сертифікат сервера провайдера не пройшов перевірку</translation>
    </message>
    <message>
        <source>Провайдер не дал полного ответа вовремя; SMS могло уйти: проверьте отчёт провайдера, прежде чем отправлять его снова</source>
        <translation>Провайдер не дав повної відповіді вчасно; SMS могло піти: перевірте звіт провайдера, перш ніж надсилати його знову</translation>
    </message>
    <message>
        <source>Соединение с провайдером прервано; SMS не отправлено</source>
        <translation>З’єднання з провайдером перервано; SMS не надіслано</translation>
    </message>
    <message>
        <source>Не выбран провайдер. Выберите его в окне «Настройка провайдера» (кнопка «настройка провайдера» в настройках)</source>
        <translation>Провайдера не вибрано. Виберіть його у вікні «Налаштування провайдера» (кнопка «налаштування провайдера» в налаштуваннях)</translation>
    </message>
    <message>
        <source>Значение для заголовка запроса содержит перевод строки или управляющий символ; запрос не отправлен</source>
        <translation>Значення для заголовка запиту містить переведення рядка або керівний символ; запит не надіслано</translation>
    </message>
    <message>
        <source>Адрес сервера провайдера должен иметь вид https://адрес[:порт] (или http://, где провайдер это допускает)</source>
        <translation>Адреса сервера провайдера має мати вигляд https://адреса[:порт] (або http://, де провайдер це дозволяє)</translation>
    </message>
    <message>
        <source>Этот провайдер принимает запросы только по HTTPS: укажите адрес, начинающийся с https://</source>
        <translation>Цей провайдер приймає запити лише через HTTPS: вкажіть адресу, що починається з https://</translation>
    </message>
    <message>
        <source>Имя для входа к провайдеру не может содержать двоеточие</source>
        <translation>Ім’я для входу до провайдера не може містити двокрапку</translation>
    </message>
    <message>
        <source>провайдера</source>
        <translation>провайдера SMS</translation>
    </message>
    <message>
        <source>Пароль или ключ провайдера не сохранён: ключ для его защиты недоступен</source>
        <translation>Пароль або ключ провайдера не збережено: ключ для його захисту недоступний</translation>
    </message>
    <message>
        <source>настройка провайдера</source>
        <translation>налаштування провайдера</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»</source>
        <translation>невідомий ключ «%1»</translation>
    </message>
    <message>
        <source>неверное значение «%1»</source>
        <translation>неправильне значення «%1»</translation>
    </message>
    <message>
        <source>нет ключа «%1»</source>
        <translation>немає ключа «%1»</translation>
    </message>
    <message>
        <source>неизвестная подстановка «{%1}»</source>
        <translation>невідома підстановка «{%1}»</translation>
    </message>
    <message>
        <source>секрет в поле «%1», не отмеченном как секретное</source>
        <translation>секрет у полі «%1», не позначеному як секретне</translation>
    </message>
    <message>
        <source>Описания провайдеров пропущены:
%1</source>
        <translation>Описи провайдерів пропущено:
%1</translation>
    </message>
    <message>
        <source>Нет описания провайдера «%1». Выберите провайдера в окне «Настройка провайдера»</source>
        <translation>Немає опису провайдера «%1». Виберіть провайдера у вікні «Налаштування провайдера»</translation>
    </message>
    <message>
        <source>Не указано значение «%1». Укажите его в окне «Настройка провайдера»</source>
        <translation>Не вказано значення «%1». Вкажіть його у вікні «Налаштування провайдера»</translation>
    </message>
    <message>
        <source>Провайдер ответил ошибкой %1</source>
        <translation>Провайдер відповів помилкою %1</translation>
    </message>
    <message>
        <source>Провайдер принял SMS: %1</source>
        <translation>Провайдер прийняв SMS: %1</translation>
    </message>
    <message>
        <source>  --provider ИМЯ      провайдер шлюза provider (по умолчанию из настроек)</source>
        <translation>  --provider ІМ’Я     провайдер шлюзу provider (типово з налаштувань)</translation>
    </message>
    <message>
        <source>Прокси-сервер не открыл соединение с сервером провайдера</source>
        <translation>Проксі-сервер не відкрив з’єднання з сервером провайдера</translation>
    </message>
    <message>
        <source>Ответ провайдера о состоянии SMS не подходит к его описанию</source>
        <translation>Відповідь провайдера про стан SMS не відповідає його опису</translation>
    </message>
    <message>
        <source>В очереди провайдера</source>
        <translation>У черзі провайдера</translation>
    </message>
    <message>
        <source>Отправлено провайдером</source>
        <translation>Надіслано провайдером</translation>
    </message>
    <message>
        <source>Отменено провайдером</source>
        <translation>Скасовано провайдером</translation>
    </message>
    <message>
        <source>Провайдер не дал полного ответа вовремя</source>
        <translation>Провайдер не дав повної відповіді вчасно</translation>
    </message>
    <message>
        <source>GSM-модем</source>
        <translation>Модем GSM</translation>
    </message>
    <message>
        <source>номер не принимает SMS</source>
        <translation>номер не приймає SMS</translation>
    </message>
    <message>
        <source>номер недоступен</source>
        <translation>номер недоступний</translation>
    </message>
    <message>
        <source>истёк срок хранения SMS</source>
        <translation>сплив термін зберігання SMS</translation>
    </message>
    <message>
        <source>SMS удалено SMS-центром</source>
        <translation>SMS видалено SMS-центром</translation>
    </message>
    <message>
        <source>получатель не ответил</source>
        <translation>одержувач не відповів</translation>
    </message>
    <message>
        <source>статус отчёта</source>
        <translation>статус звіту</translation>
    </message>
    <message>
        <source>Отправлено модемом, отчёта о доставке ещё нет</source>
        <translation>Надіслано модемом, звіту про доставку ще немає</translation>
    </message>
    <message>
        <source>отчёты о доставке пришли не на все части</source>
        <translation>звіти про доставку надійшли не для всіх частин</translation>
    </message>
    <message>
        <source>операция не разрешена</source>
        <translation>операцію не дозволено</translation>
    </message>
    <message>
        <source>операция не поддерживается</source>
        <translation>операція не підтримується</translation>
    </message>
    <message>
        <source>модем заблокирован для других SIM-карт (нужен PH-SIM PIN)</source>
        <translation>модем заблоковано для інших SIM-карток (потрібен PH-SIM PIN)</translation>
    </message>
    <message>
        <source>SIM-карта не вставлена</source>
        <translation>SIM-картку не вставлено</translation>
    </message>
    <message>
        <source>нужен PIN-код SIM-карты</source>
        <translation>потрібен PIN-код SIM-картки</translation>
    </message>
    <message>
        <source>SIM-карта заблокирована: нужен PUK-код</source>
        <translation>SIM-картку заблоковано: потрібен PUK-код</translation>
    </message>
    <message>
        <source>сбой SIM-карты</source>
        <translation>збій SIM-картки</translation>
    </message>
    <message>
        <source>SIM-карта занята</source>
        <translation>SIM-картка зайнята</translation>
    </message>
    <message>
        <source>SIM-карта не подходит</source>
        <translation>SIM-картка не підходить</translation>
    </message>
    <message>
        <source>неверный PIN-код</source>
        <translation>неправильний PIN-код</translation>
    </message>
    <message>
        <source>нужен PIN2-код</source>
        <translation>потрібен PIN2-код</translation>
    </message>
    <message>
        <source>нужен PUK2-код</source>
        <translation>потрібен PUK2-код</translation>
    </message>
    <message>
        <source>память заполнена</source>
        <translation>пам&apos;ять заповнена</translation>
    </message>
    <message>
        <source>нет сети</source>
        <translation>немає мережі</translation>
    </message>
    <message>
        <source>сеть не ответила вовремя</source>
        <translation>мережа не відповіла вчасно</translation>
    </message>
    <message>
        <source>сеть не разрешает: только экстренные вызовы</source>
        <translation>мережа не дозволяє: лише екстрені виклики</translation>
    </message>
    <message>
        <source>неизвестная ошибка</source>
        <translation>невідома помилка</translation>
    </message>
    <message>
        <source>номер не существует</source>
        <translation>номер не існує</translation>
    </message>
    <message>
        <source>оператор запретил отправку</source>
        <translation>оператор заборонив надсилання</translation>
    </message>
    <message>
        <source>отправка запрещена (запрет вызовов)</source>
        <translation>надсилання заборонено (заборона викликів)</translation>
    </message>
    <message>
        <source>сеть отклонила сообщение</source>
        <translation>мережа відхилила повідомлення</translation>
    </message>
    <message>
        <source>номер получателя не обслуживается</source>
        <translation>номер одержувача не обслуговується</translation>
    </message>
    <message>
        <source>абонент неизвестен сети</source>
        <translation>абонент невідомий мережі</translation>
    </message>
    <message>
        <source>сеть отклонила услугу</source>
        <translation>мережа відхилила послугу</translation>
    </message>
    <message>
        <source>неизвестный абонент</source>
        <translation>невідомий абонент</translation>
    </message>
    <message>
        <source>сеть не работает</source>
        <translation>мережа не працює</translation>
    </message>
    <message>
        <source>временный сбой сети</source>
        <translation>тимчасовий збій мережі</translation>
    </message>
    <message>
        <source>сеть перегружена</source>
        <translation>мережа перевантажена</translation>
    </message>
    <message>
        <source>у сети нет ресурсов</source>
        <translation>у мережі немає ресурсів</translation>
    </message>
    <message>
        <source>услуга SMS не подключена</source>
        <translation>послугу SMS не підключено</translation>
    </message>
    <message>
        <source>сеть не поддерживает услугу</source>
        <translation>мережа не підтримує послугу</translation>
    </message>
    <message>
        <source>в сообщении нет обязательных сведений</source>
        <translation>у повідомленні немає обов&apos;язкових відомостей</translation>
    </message>
    <message>
        <source>ошибка протокола</source>
        <translation>помилка протоколу</translation>
    </message>
    <message>
        <source>сбой модема</source>
        <translation>збій модема</translation>
    </message>
    <message>
        <source>модем не принял PDU</source>
        <translation>модем не прийняв PDU</translation>
    </message>
    <message>
        <source>номер SMS-центра неизвестен</source>
        <translation>номер SMS-центру невідомий</translation>
    </message>
    <message>
        <source>команда не выполнена</source>
        <translation>команду не виконано</translation>
    </message>
    <message>
        <source>ошибка без описания</source>
        <translation>помилка без опису</translation>
    </message>
    <message>
        <source>Номер телефона может содержать только цифры, «+» в начале, пробелы, дефисы, точки и скобки (не больше 20 цифр)</source>
        <translation>Номер телефону може містити лише цифри, «+» на початку, пробіли, дефіси, крапки й дужки (не більше 20 цифр)</translation>
    </message>
    <message>
        <source>Этот запуск не открывает последовательные порты</source>
        <translation>Цей запуск не відкриває послідовних портів</translation>
    </message>
    <message>
        <source>номер сообщения не понят</source>
        <translation>номер повідомлення не зрозумілий</translation>
    </message>
    <message>
        <source>модем не сохранил отчётов о доставке</source>
        <translation>модем не зберіг звітів про доставку</translation>
    </message>
    <message>
        <source>устройство не приняло настройки порта</source>
        <translation>пристрій не прийняв налаштувань порту</translation>
    </message>
    <message>
        <source>модем не ищет сеть</source>
        <translation>модем не шукає мережу</translation>
    </message>
    <message>
        <source>сеть не найдена за 30 секунд</source>
        <translation>мережу не знайдено за 30 секунд</translation>
    </message>
    <message>
        <source>сеть отказала в регистрации</source>
        <translation>мережа відмовила в реєстрації</translation>
    </message>
    <message>
        <source>состояние регистрации неизвестно</source>
        <translation>стан реєстрації невідомий</translation>
    </message>
    <message>
        <source>Не выбран порт модема: выберите его в «Настройка модема»</source>
        <translation>Не вибрано порт модема: виберіть його в «Налаштування модема»</translation>
    </message>
    <message>
        <source>PIN-код SIM-карты — от 4 до 8 цифр</source>
        <translation>PIN-код SIM-картки — від 4 до 8 цифр</translation>
    </message>
    <message>
        <source>Номер SMS-центра может содержать только цифры и «+» в начале, не больше 20 цифр</source>
        <translation>Номер SMS-центру може містити лише цифри та «+» на початку, не більше 20 цифр</translation>
    </message>
    <message>
        <source>Связь с модемом прервалась: он отключён или выключен</source>
        <translation>Зв&apos;язок із модемом перервався: його від&apos;єднано або вимкнено</translation>
    </message>
    <message>
        <source>ответ модема не похож на ответ модема</source>
        <translation>відповідь не схожа на відповідь модема</translation>
    </message>
    <message>
        <source>SIM-карта заблокирована и просит PUK-код. Parlino его не вводит: разблокируйте SIM-карту в телефоне или через оператора</source>
        <translation>SIM-картку заблоковано, вона просить PUK-код. Parlino його не вводить: розблокуйте SIM-картку в телефоні або через оператора</translation>
    </message>
    <message>
        <source>SIM-карта просит PIN-код: введите его в «Настройка модема»</source>
        <translation>SIM-картка просить PIN-код: введіть його в «Налаштування модема»</translation>
    </message>
    <message>
        <source>SIM-карта уже отвергла сохранённый PIN-код, и он не отправлен снова, чтобы не заблокировать её: введите верный PIN-код в «Настройка модема»</source>
        <translation>SIM-картка вже відхилила збережений PIN-код, і його не надіслано знову, щоб не заблокувати її: введіть правильний PIN-код у «Налаштування модема»</translation>
    </message>
    <message>
        <source>SIM-карта не приняла PIN-код. Он отмечен как неверный и больше не будет отправлен; введите верный PIN-код в «Настройка модема» (после трёх неверных попыток SIM-карта блокируется)</source>
        <translation>SIM-картка не прийняла PIN-код. Його позначено як неправильний, і він більше не надсилатиметься; введіть правильний PIN-код у «Налаштування модема» (після трьох неправильних спроб SIM-картка блокується)</translation>
    </message>
    <message>
        <source>SIM-карта просит код, который Parlino не вводит</source>
        <translation>SIM-картка просить код, який Parlino не вводить</translation>
    </message>
    <message>
        <source>SIM-карта не готова</source>
        <translation>SIM-картка не готова</translation>
    </message>
    <message>
        <source>PIN-код SIM-карты не сохранён: ключ для его защиты недоступен</source>
        <translation>PIN-код SIM-картки не збережено: ключ для його захисту недоступний</translation>
    </message>
    <message>
        <source>настройка модема</source>
        <translation>налаштування модема</translation>
    </message>
    <message>
        <source>SIM-карта готова</source>
        <translation>SIM-картка готова</translation>
    </message>
    <message>
        <source>SIM-карта просит PIN-код; он будет введён при отправке</source>
        <translation>SIM-картка просить PIN-код; його буде введено під час надсилання</translation>
    </message>
    <message>
        <source>SIM-карта заблокирована и просит PUK-код</source>
        <translation>SIM-картку заблоковано, вона просить PUK-код</translation>
    </message>
    <message>
        <source>SIM-карта</source>
        <translation>SIM-картка</translation>
    </message>
    <message>
        <source>домашняя сеть</source>
        <translation>домашня мережа</translation>
    </message>
    <message>
        <source>роуминг</source>
        <translation>роумінг</translation>
    </message>
    <message>
        <source>модем ищет сеть</source>
        <translation>модем шукає мережу</translation>
    </message>
    <message>
        <source>Уровень сигнала неизвестен</source>
        <translation>Рівень сигналу невідомий</translation>
    </message>
    <message>
        <source>без названия</source>
        <translation>без назви</translation>
    </message>
    <message>
        <source>%1 (модем ответил %2)</source>
        <translation>%1 (модем відповів %2)</translation>
    </message>
    <message>
        <source>На порту %1 не модем: нет ответа «OK» на команду AT за 2 секунды</source>
        <translation>На порту %1 не модем: немає відповіді «OK» на команду AT за 2 секунди</translation>
    </message>
    <message>
        <source>Порт %1 не найден: модем не подключён или получил другое имя. Выберите порт в «Настройка модема»</source>
        <translation>Порт %1 не знайдено: модем не під&apos;єднано або він отримав інше ім&apos;я. Виберіть порт у «Налаштування модема»</translation>
    </message>
    <message>
        <source>Порт %1 занят другой программой; Parlino не отнимает его. Закройте ту программу и отправьте снова</source>
        <translation>Порт %1 зайнятий іншою програмою; Parlino не відбирає його. Закрийте ту програму й надішліть знову</translation>
    </message>
    <message>
        <source>Порт %1 не открылся: %2</source>
        <translation>Порт %1 не відкрився: %2</translation>
    </message>
    <message>
        <source>Модем не выполнил команду %1: %2</source>
        <translation>Модем не виконав команду %1: %2</translation>
    </message>
    <message>
        <source>Модем не ответил вовремя на команду %1</source>
        <translation>Модем не відповів вчасно на команду %1</translation>
    </message>
    <message>
        <source>Модем не зарегистрирован в сети: %1</source>
        <translation>Модем не зареєстровано в мережі: %1</translation>
    </message>
    <message>
        <source>Модем не отправил часть %1: %2</source>
        <translation>Модем не надіслав частину %1: %2</translation>
    </message>
    <message>
        <source>Модем не подтвердил часть %1 за 30 секунд: она могла уйти. Остальные части не отправлены; их можно дослать из журнала</source>
        <translation>Модем не підтвердив частину %1 за 30 секунд: вона могла піти. Решту частин не надіслано; їх можна дослати з журналу</translation>
    </message>
    <message>
        <source>Модем отключился во время отправки: ушло частей %1 из %2, остальные можно дослать из журнала</source>
        <translation>Модем від&apos;єднався під час надсилання: пішло частин %1 з %2, решту можна дослати з журналу</translation>
    </message>
    <message>
        <source>Модем отвечает: %1</source>
        <translation>Модем відповідає: %1</translation>
    </message>
    <message>
        <source>Модем зарегистрирован в сети: %1</source>
        <translation>Модем зареєстровано в мережі: %1</translation>
    </message>
    <message>
        <source>Уровень сигнала: %1 из 31</source>
        <translation>Рівень сигналу: %1 з 31</translation>
    </message>
    <message>
        <source>Доставлено частей: %1 из %2</source>
        <translation>Доставлено частин: %1 з %2</translation>
    </message>
    <message>
        <source>SIM-карты</source>
        <translation>SIM-картки</translation>
    </message>
    <message>
        <source>порт %1, %2 бод</source>
        <translation>порт %1, швидкість %2 бод</translation>
    </message>
    <message>
        <source>SMS отправлено. Пока окно Parlino открыто, оно до %1 мин. ждёт отчёты о доставке и держит порт модема; другая программа получит порт раньше, если закрыть Parlino или отправить через модем новое сообщение</source>
        <translation>SMS надіслано. Поки вікно Parlino відкрите, воно до %1 хв. чекає звітів про доставку й тримає порт модема; інша програма отримає порт раніше, якщо закрити Parlino або надіслати через модем нове повідомлення</translation>
    </message>
    <message>
        <source>Через модем сообщение может занять не больше 255 SMS</source>
        <translation>Через модем повідомлення може зайняти не більше 255 SMS</translation>
    </message>
    <message>
        <source>сутки</source>
        <translation>доба</translation>
    </message>
    <message>
        <source>1 час</source>
        <translation>1 година</translation>
    </message>
    <message>
        <source>12 часов</source>
        <translation>12 годин</translation>
    </message>
    <message>
        <source>3 суток</source>
        <translation>3 доби</translation>
    </message>
    <message>
        <source>неделя</source>
        <translation>тиждень</translation>
    </message>
    <message>
        <source>сколько позволит центр</source>
        <translation>скільки дозволить центр</translation>
    </message>
    <message>
        <source>%1 (%2 из %3)</source>
        <translation>%1 (%2 з %3)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Адрес сервера</source>
        <translation>Адреса сервера</translation>
    </message>
    <message>
        <source>Пользователь</source>
        <translation>Користувач</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Отправитель</source>
        <translation>Відправник</translation>
    </message>
    <message>
        <source>Отправитель (from)</source>
        <translation>Відправник (from)</translation>
    </message>
    <message>
        <source>Номер отправителя (From)</source>
        <translation>Номер відправника (From)</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Не удается создать файл блокировки ни в «%1», ни в «%2»; если запустить программу ещё раз, копии перепишут настройки и историю друг друга</source>
        <translation>Не вдається створити файл блокування ні в «%1», ні в «%2»; якщо запустити програму ще раз, копії перепишуть налаштування та історію одна одної</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
</context>
<context>
    <name>TfmAdd</name>
    <message>
        <source>Добавить</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Группы</source>
        <translation>Групи</translation>
    </message>
    <message>
        <source>Группы, в которых контакт: отметьте нужные пробелом или мышью</source>
        <translation>Групи, до яких належить контакт: позначте потрібні пробілом або мишею</translation>
    </message>
    <message>
        <source>имя новой группы</source>
        <translation>назва нової групи</translation>
    </message>
    <message>
        <source>Имя новой группы</source>
        <translation>Назва нової групи</translation>
    </message>
    <message>
        <source>новая группа</source>
        <translation>нова група</translation>
    </message>
</context>
<context>
    <name>TfmJournal</name>
    <message>
        <source>Журнал отправок</source>
        <translation>Журнал надсилань</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Отправки</source>
        <translation>Надсилання</translation>
    </message>
    <message>
        <source>В редактор</source>
        <translation>До редактора</translation>
    </message>
    <message>
        <source>Отправить оставшиеся</source>
        <translation>Надіслати решту</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Очистить журнал</source>
        <translation>Очистити журнал</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Удалить из журнала все записи?</source>
        <translation>Видалити з журналу всі записи?</translation>
    </message>
    <message>
        <source>ещё…</source>
        <translation>ще…</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Телефон</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Оператор</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Тема</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>  Отправлять кирилицу?  </source>
        <translation>  Надсилати кирилицю?  </translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Рисунок телефона</source>
        <translation>Малюнок телефону</translation>
    </message>
    <message>
        <source>Телефонный аппарат, украшение окна</source>
        <translation>Телефонний апарат, прикраса вікна</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Транслитерация</source>
        <translation>Транслітерація</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Символов</source>
        <translation>Символів</translation>
    </message>
    <message>
        <source>SMS-Сообщений</source>
        <translation>SMS-повідомлень</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Символов: %1</source>
        <translation>Символів: %1</translation>
    </message>
    <message>
        <source>SMS-Сообщений: %1</source>
        <translation>SMS-повідомлень: %1</translation>
    </message>
    <message>
        <source>Отправить</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Журнал</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Шлюз «%1» этой записи больше не поддерживается</source>
        <translation>Шлюз «%1» цього запису більше не підтримується</translation>
    </message>
    <message>
        <source>Сохранено в UTF-8: в тексте есть символы, которых нет в Windows-1251</source>
        <translation>Збережено в UTF-8: у тексті є символи, яких немає в Windows-1251</translation>
    </message>
    <message>
        <source>%1 получатель, %2 SMS</source>
        <translation>%1 одержувач, %2 SMS</translation>
    </message>
    <message>
        <source>%1 получателя, %2 SMS</source>
        <translation>%1 одержувачі, %2 SMS</translation>
    </message>
    <message>
        <source>%1 получателей, %2 SMS</source>
        <translation>%1 одержувачів, %2 SMS</translation>
    </message>
</context>
<context>
    <name>TfmModem</name>
    <message>
        <source>Настройка модема</source>
        <translation>Налаштування модема</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Последовательный порт модема; можно вписать путь к устройству</source>
        <translation>Послідовний порт модема; можна вписати шлях до пристрою</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>PIN-код SIM-карты</source>
        <translation>PIN-коду SIM-картки</translation>
    </message>
    <message>
        <source>Нужен, только если SIM-карта просит PIN-код</source>
        <translation>Потрібен, лише якщо SIM-картка просить PIN-код</translation>
    </message>
    <message>
        <source>Номер SMS-центра</source>
        <translation>Номер SMS-центру</translation>
    </message>
    <message>
        <source>Можно не указывать: тогда берётся номер, записанный на SIM-карте</source>
        <translation>Можна не вказувати: тоді береться номер, записаний на SIM-картці</translation>
    </message>
    <message>
        <source>Запрашивать отчёты о доставке</source>
        <translation>Запитувати звіти про доставку</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Хранить SMS в центре</source>
        <translation>Зберігати SMS у центрі</translation>
    </message>
    <message>
        <source>Сколько SMS-центр пытается доставить сообщение получателю, который недоступен</source>
        <translation>Скільки SMS-центр намагається доставити повідомлення одержувачу, який недоступний</translation>
    </message>
</context>
<context>
    <name>TfmOptions</name>
    <message>
        <source>Настройки</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Отправлять SMS через </source>
        <translation>Надсилати SMS через </translation>
    </message>
    <message>
        <source>Ваш E-Mail</source>
        <translation>Ваш e-mail</translation>
    </message>
    <message>
        <source>Нумеровать сообщения</source>
        <translation>Нумерувати SMS</translation>
    </message>
    <message>
        <source>Сворачивать в Трей</source>
        <translation>Згортати в трей</translation>
    </message>
    <message>
        <source>Автоматическая транслитерация перед отправкой</source>
        <translation>Автоматична транслітерація перед надсиланням</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message>
        <source>системный</source>
        <translation>системна</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске программы</source>
        <translation>Мова зміниться під час наступного запуску</translation>
    </message>
    <message>
        <source>Вести журнал</source>
        <translation>Вести журнал</translation>
    </message>
    <message>
        <source>Хранить журнал</source>
        <translation>Зберігати</translation>
    </message>
    <message numerus="yes">
        <source>%n дней</source>
        <comment>the journal kept for</comment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
    <message>
        <source>Контрастное оформление</source>
        <translation>Контрастне оформлення</translation>
    </message>
    <message>
        <source>Пауза между получателями, с</source>
        <translation>Пауза між одержувачами, с</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Текст вместо имени</source>
        <translation>Текст замість імені</translation>
    </message>
</context>
<context>
    <name>TfmPBook</name>
    <message>
        <source>Телефонная книга</source>
        <translation>Телефонна книга</translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation>Контакти</translation>
    </message>
    <message>
        <source>добавить</source>
        <translation>додати</translation>
    </message>
    <message>
        <source>удалить</source>
        <translation>видалити</translation>
    </message>
    <message>
        <source>изменить</source>
        <translation>змінити</translation>
    </message>
    <message>
        <source>поиск</source>
        <translation>пошук</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Адрес электронной почты</source>
        <translation>Адреса електронної пошти</translation>
    </message>
    <message>
        <source>Импорт…</source>
        <translation>Імпорт…</translation>
    </message>
    <message>
        <source>Экспорт…</source>
        <translation>Експорт…</translation>
    </message>
    <message>
        <source>Контакты не экспортированы. %1</source>
        <translation>Контакти не експортовано. %1</translation>
    </message>
    <message>
        <source>В телефонной книге уже %1 контактов, больше она не вмещает. Чтобы добавить новый, удалите ненужный.</source>
        <translation>У телефонній книзі вже %1 контактів, більше вона не вміщує. Щоб додати новий, видаліть непотрібний.</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Телефонная книга не сохранена. %1</source>
        <translation>Телефонну книгу не збережено. %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>Группы контактов не сохранены. %1</source>
        <translation>Групи контактів не збережено. %1</translation>
    </message>
    <message>
        <source>Отправить выбранным</source>
        <translation>Надіслати вибраним</translation>
    </message>
</context>
<context>
    <name>TfmPhone</name>
    <message>
        <source>Настройка телефона</source>
        <translation>Налаштування телефону</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Адрес, который показывает приложение SMS Gateway на телефоне</source>
        <translation>Адреса, яку показує застосунок SMS Gateway на телефоні</translation>
    </message>
    <message>
        <source>Имя пользователя</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Файл сертификатов</source>
        <translation>Файл сертифікатів</translation>
    </message>
    <message>
        <source>Для адреса https: сертификаты удостоверяющих центров (PEM), которым доверять помимо системных; можно не указывать</source>
        <translation>Для адреси https: сертифікати центрів сертифікації (PEM), яким довіряти окрім системних; можна не вказувати</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TfmProvider</name>
    <message>
        <source>Настройка провайдера</source>
        <translation>Налаштування провайдера</translation>
    </message>
    <message>
        <source>Провайдер</source>
        <translation>Постачальник</translation>
    </message>
    <message>
        <source>Адрес сервера</source>
        <translation>Адреса сервера</translation>
    </message>
    <message>
        <source>Имя пользователя</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Пароль или ключ</source>
        <translation>Пароль або ключ</translation>
    </message>
    <message>
        <source>Отправитель</source>
        <translation>Відправник</translation>
    </message>
    <message>
        <source>Файл сертификатов</source>
        <translation>Файл сертифікатів</translation>
    </message>
    <message>
        <source>Для адреса https: сертификаты удостоверяющих центров (PEM), которым доверять помимо системных; можно не указывать</source>
        <translation>Для адреси https: сертифікати центрів сертифікації (PEM), яким довіряти окрім системних; можна не вказувати</translation>
    </message>
    <message>
        <source>Адрес http://: пароль и сообщения уйдут на сервер незашифрованными. Используйте его только в своей сети</source>
        <translation>Адреса http://: пароль і повідомлення підуть на сервер незашифрованими. Використовуйте її лише у своїй мережі</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TfmProxy</name>
    <message>
        <source>Настройка прокси</source>
        <translation>Налаштування проксі</translation>
    </message>
    <message>
        <source>Прокси-сервер</source>
        <translation>Проксі-сервер</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Имя пользователя</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TfmSearch</name>
    <message>
        <source>Поиск</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Что искать</source>
        <translation>Що шукати</translation>
    </message>
    <message>
        <source>по имени</source>
        <translation>за ім’ям</translation>
    </message>
    <message>
        <source>по E-Mail</source>
        <translation>за e-mail</translation>
    </message>
    <message>
        <source>Искать</source>
        <translation>Шукати</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>Нічого не знайдено</translation>
    </message>
</context>
<context>
    <name>TfmSmtp</name>
    <message>
        <source>Настройка SMTP</source>
        <translation>Налаштування SMTP</translation>
    </message>
    <message>
        <source>Шифрование</source>
        <translation>Шифрування</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Имя пользователя</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Файл сертификатов</source>
        <translation>Файл сертифікатів</translation>
    </message>
    <message>
        <source>Сертификаты удостоверяющих центров (PEM), которым доверять помимо системных; можно не указывать</source>
        <translation>Сертифікати центрів сертифікації (PEM), яким довіряти окрім системних; можна не вказувати</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TitlePicture</name>
    <message>
        <source>SMS с вашего компьютера</source>
        <translation>SMS з вашого комп’ютера</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Программа: команда Parlino</source>
        <translation>Програма: команда Parlino</translation>
    </message>
    <message>
        <source>Огонь и картинка — своими руками</source>
        <translation>Вогонь і малюнок — власноруч</translation>
    </message>
    <message>
        <source>Щёлкните по огню, чтобы закрыть</source>
        <translation>Клацніть по вогню, щоб закрити</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Панель инструментов</source>
        <translation>Панель інструментів</translation>
    </message>
</context>
<context>
    <name>fieldRow</name>
    <message>
        <source>Сохранённый пароль недоступен</source>
        <translation>Збережений пароль недоступний</translation>
    </message>
</context>
</TS>
