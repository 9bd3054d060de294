<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>Messages</name>
    <message>
        <source>Ошибка при загрузке программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа уже запущена, но не отвечает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль прокси-сервера не сохранён: ключ для его защиты недоступен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль SMTP-сервера не сохранён: ключ для его защиты недоступен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт контактов завершён.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавлено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уже были в книге</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт контактов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается открыть файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес отправителя и тема слишком длинные: в SMS не остаётся места для текста. Сократите адрес или тему.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер, адрес оператора, адрес отправителя или тема содержат перевод строки или нулевой символ. Сообщение не отправлено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шлюз Kyivstar, UMS, Well-Com, Golden Telekom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шлюз Orbis_Site (по всему миру 2 SMS на один номер)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт SMTP-сервера должен быть числом от 1 до 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сертификат сервера не прошёл проверку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле доверенных сертификатов нет ни одного сертификата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось установить защищённое соединение с сервером</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер не предлагает STARTTLS; без шифрования письма не отправляются</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер отказал в STARTTLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер не предлагает вход по паролю (AUTH PLAIN или AUTH LOGIN) по защищённому соединению</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер отказал во входе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Произошла ошибка при соеденение с сервером</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Произошла ошибка при отправке SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Произошла ошибка при отсоеденение от сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес отправителя содержит перевод строки или нулевой символ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сертификат сервера подтверждён, соединение защищено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход на сервер выполнен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось загрузить модуль отправки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается записать файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается создать папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается прочитать файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается сохранить копию файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>испорчен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прочитан не полностью</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось прочитать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес шлюза содержит недопустимые символы (перевод строки или нулевой символ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес прокси-сервера содержит недопустимые символы (перевод строки или нулевой символ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя пользователя прокси содержит недопустимые символы (перевод строки или нулевой символ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя пользователя прокси не может содержать двоеточие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль передаётся только по защищённому соединению: выберите STARTTLS или SSL/TLS в настройке SMTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>срок действия сертификата истёк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>срок действия сертификата ещё не начался</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сертификат выдан другому серверу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сертификат выдан неизвестным удостоверяющим центром</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сертификат не подтверждён</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Не удается создать файл блокировки ни в «%1», ни в «%2»; если запустить программу ещё раз, копии перепишут настройки и историю друг друга</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmAdd</name>
    <message>
        <source>Добавить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Телефон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оператор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Отправлять кирилицу?  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок телефона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Телефонный аппарат, украшение окна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Транслитерация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS-Сообщений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символов: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS-Сообщений: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отправить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmOptions</name>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отправлять SMS через </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ваш E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нумеровать сообщения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сворачивать в Трей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автоматическая транслитерация перед отправкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>настройка прокси</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вход на сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>системный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Русский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Українська</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске программы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmPBook</name>
    <message>
        <source>Телефонная книга</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>добавить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>поиск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес электронной почты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контакты не экспортированы. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В телефонной книге уже %1 контактов, больше она не вмещает. Чтобы добавить новый, удалите ненужный.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Телефонная книга не сохранена. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmProxy</name>
    <message>
        <source>Настройка прокси</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прокси-сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя пользователя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmSearch</name>
    <message>
        <source>Поиск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Что искать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по имени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Искать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmSmtp</name>
    <message>
        <source>Настройка SMTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шифрование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя пользователя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл сертификатов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сертификаты удостоверяющих центров (PEM), которым доверять помимо системных; можно не указывать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitlePicture</name>
    <message>
        <source>SMS с вашего компьютера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа: команда Parlino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Огонь и картинка — своими руками</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щёлкните по огню, чтобы закрыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fieldRow</name>
    <message>
        <source>Сохранённый пароль недоступен</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
