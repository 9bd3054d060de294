"""Reads the program's windows over the desktop's accessibility bus (AT-SPI),
as a screen reader does, and uses them by keyboard alone: every control has a
role and a name, the expected ones are there in every window, each list tied
to its label and each dialog's default button marked; the status panels read
whole as a send runs and its news comes as a notification; the phone book
closes by Escape and opens its menu by Shift+F10. Run by
accessibility_tree.sh."""

import sys

from atspi_support import (click, fail, find, focus, nodes, press, pyatspi, run, showing,
                           wait_for, window)

# Roles of the nodes that a user reaches or reads; each must have a name. Qt
# names a label by its text, so that an unnamed one shows nothing.
CONTROL_ROLES = {
    "push button", "text", "password text", "combo box", "radio button", "check box",
    "image", "table", "alert", "dialog", "tool bar", "table cell",
}

# (window, role, name, description or None): what the screen reader must find.
EXPECTED = [
    ("SMS", "push button", "Телефон", "Телефон (Ctrl+B)"),
    ("SMS", "text", "Телефон", None),
    ("SMS", "text", "Тема", None),
    ("SMS", "push button", "Отправить", "Отправить (Ctrl+Enter)"),
    ("SMS", "image", "Рисунок телефона", "Телефонный аппарат, украшение окна"),
    ("SMS", "tool bar", "Панель инструментов", None),
    ("SMS", "push button", "Открыть", "Открыть (Ctrl+O)"),
    ("SMS", "push button", "Сохранить", "Сохранить (Ctrl+S)"),
    ("SMS", "push button", "Транслитерация", "Транслитерация (Ctrl+T)"),
    ("SMS", "push button", "Настройки", "Настройки (Ctrl+,)"),
    ("SMS", "push button", "Помощь", "Помощь (F1)"),
    ("SMS", "push button", "О программе", None),
    ("SMS", "text", "Сообщение", None),
    ("SMS", "status bar", "", None),
    ("SMS", "combo box", "UMC", None),
    ("SMS", "label", "Символов: 0", None),
    ("SMS", "label", "SMS-Сообщений: 0", None),
    ("Настройки", "panel", "Отправлять SMS через", None),
    ("Настройки", "radio button", "Email", None),
    ("Настройки", "text", "Ваш E-Mail", None),
    ("Настройки", "check box", "Нумеровать сообщения", None),
    ("Настройки", "check box", "Сворачивать в Трей", None),
    ("Настройки", "check box", "Автоматическая транслитерация перед отправкой", None),
    ("Настройки", "text", "Текст вместо имени", None),
    ("Настройки", "push button", "настройка прокси", None),
    ("Настройки", "push button", "вход на сервер", None),
    ("Настройки", "push button", "Ok", None),
    ("Настройки", "push button", "Отмена", None),
    ("Настройка SMTP", "panel", "Шифрование", None),
    ("Настройка SMTP", "text", "Порт", None),
    ("Настройка SMTP", "password text", "Пароль", None),
    ("Настройка SMTP", "push button", "Проверить", None),
    ("Настройка SMTP", "push button", "Ok", None),
    ("Настройка телефона", "text", "Адрес", None),
    ("Настройка телефона", "push button", "Проверить", None),
    ("Настройка телефона", "push button", "Ok", None),
    ("Настройка провайдера", "push button", "Ok", None),
    ("Настройка прокси", "text", "Порт", None),
    ("Настройка прокси", "push button", "Ok", None),
    ("Телефонная книга", "tool bar", "Панель инструментов", None),
    ("Телефонная книга", "push button", "добавить", "добавить (Ins)"),
    ("Телефонная книга", "push button", "удалить", "удалить (Del)"),
    ("Телефонная книга", "push button", "изменить", "изменить (F2)"),
    ("Телефонная книга", "push button", "поиск", "поиск (Ctrl+F)"),
    ("Телефонная книга", "push button", "Отправить выбранным", "Отправить выбранным (F9)"),
    ("Телефонная книга", "push button", "Выход", None),
    ("Телефонная книга", "table", "Контакты", None),
    ("Телефонная книга", "table column header", "Телефон", None),
    ("Поиск", "text", "Что искать", None),
    ("Поиск", "push button", "Искать", None),
    ("Добавить", "text", "Имя", None),
    ("Журнал отправок", "table", "Отправки", None),
    ("О программе", "label",
     "Parlino. SMS с вашего компьютера. Версия 0.1.0. Программа: команда Parlino. "
     "Огонь и картинка — своими руками. Щёлкните по огню, чтобы закрыть", None),
]

# Each dialog's default button, the one Enter presses, as a screen reader finds it.
DEFAULT_BUTTONS = {
    "Настройки": "Ok", "Настройка SMTP": "Ok", "Настройка телефона": "Ok",
    "Настройка провайдера": "Ok",
    "Настройка прокси": "Ok", "Поиск": "Искать", "Добавить": "OK",
}

# The lists, each read by the label tied to it: a list's own name is its value.
LABELLED_LISTS = [
    ("SMS", "Оператор"), ("Настройки", "Хранить журнал"), ("Настройки", "Язык интерфейса"),
    ("Настройки", "SMTP"), ("Настройка провайдера", "Провайдер"),
]


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def check_window(app, title):
    win = wait_for(lambda: window(app, title))
    if not win:
        fail("window %r is not shown" % title)
        return None
    if win.getRoleName() not in ("frame", "dialog"):
        fail("%s is a %s to a screen reader, not a window" % (title, win.getRoleName()))
    for node in nodes(win):
        role = node.getRoleName()
        if role in CONTROL_ROLES and not node.name and showing(node):
            fail("%s: a %s without a name" % (title, role))
        if role == "panel" and node.name != node.name.strip():
            fail("%s: the group %r keeps its blanks" % (title, node.name))
    for w, role, name, description in EXPECTED:
        if w != title:
            continue
        node = find(win, role, name)
        if not node:
            fail("%s: no %s named %r" % (title, role, name))
        elif description is not None and node.description != description:
            fail("%s: %s %r describes itself as %r" % (title, role, name, node.description))
    lists = [labels_of(n) for n in nodes(win) if n.getRoleName() == "combo box"]
    for w, name in LABELLED_LISTS:
        if w == title and [name] not in lists:
            fail("%s: no list labelled %r, only %r" % (title, name, lists))
    defaults = [n.name for n in nodes(win)
                if n.getState().contains(pyatspi.STATE_IS_DEFAULT) and showing(n)]
    if title in DEFAULT_BUTTONS and defaults != [DEFAULT_BUTTONS[title]]:
        fail("%s: the default buttons are %r" % (title, defaults))
    return win


def visit(app, title, opened_by, closed_by="Escape", inside=None):
    """Opens a window, reads it, does what inside asks and closes it again."""
    opened_by()
    win = check_window(app, title)
    if not win:
        return
    if inside:
        inside(win)
    press(closed_by)
    if not wait_for(lambda: not window(app, title), 5):
        fail("%s did not close by %s" % (title, closed_by))


def check(app):
    main = check_window(app, "SMS")
    if not main:
        return
    editor = find(main, "text", "Сообщение")

    def options_inside(options):
        for button, title in (("вход на сервер", "Настройка SMTP"),
                              ("настройка телефона", "Настройка телефона"),
                              ("настройка провайдера", "Настройка провайдера"),
                              ("настройка модема", "Настройка модема"),
                              ("настройка прокси", "Настройка прокси")):
            visit(app, title, lambda: click(find(options, "push button", button)))

    focus(editor)
    visit(app, "Настройки", lambda: press("Control", "comma"), inside=options_inside)

    def book_inside(book):
        grid = find(book, "table", "Контакты")
        if not wait_for(lambda: grid.getState().contains(pyatspi.STATE_FOCUSED), 5):
            fail("the phone book opened without the focus in its grid")
        # The shipped book holds only the blank slot, which is read as empty.
        table = grid.queryTable()
        if table.nRows != 1:
            fail("the phone book reports %d rows" % table.nRows)
        elif table.getAccessibleAt(0, 0).name != "пусто":
            fail("the empty row reads %r" % table.getAccessibleAt(0, 0).name)
        visit(app, "Поиск", lambda: press("Control", "F"))
        focus(grid)
        visit(app, "Добавить", lambda: press("Insert"))
        focus(grid)
        menus = []

        def on_menu(event):
            if event.detail1 and event.source.getRoleName() == "popup menu":
                menus.append([item.name for item in event.source])

        def shown_menu():
            # The event may come before the listener hears it on a busy
            # machine: a menu that shows is looked for among the windows too.
            if not menus:
                menus.extend([item.name for item in child] for child in app
                             if child is not None and child.getRoleName() == "popup menu"
                             and showing(child))
            return menus

        pyatspi.Registry.registerEventListener(on_menu, "object:state-changed:showing")
        press("Shift", "F10")
        if not wait_for(shown_menu, 10):
            fail("Shift+F10 opened no context menu in the phone book")
        elif "Импорт…" not in menus[0]:
            fail("Shift+F10 opened the menu %r" % menus[0])
        pyatspi.Registry.deregisterEventListener(on_menu, "object:state-changed:showing")
        press("Escape")
        focus(grid)

    focus(editor)
    visit(app, "Телефонная книга", lambda: press("Control", "B"), inside=book_inside)
    focus(editor)
    visit(app, "Журнал отправок", lambda: press("Control", "J"))
    focus(editor)
    visit(app, "О программе", lambda: click(find(main, "push button", "О программе")))

    # The panels read whole as the text is typed and as a send runs; the
    # send's news comes as a notification that shows.
    panels = [n for n in nodes(find(main, "status bar", "")) if n.getRoleName() == "label"]
    news = []

    def on_showing(event):
        if event.detail1 and event.source.getRoleName() == "notification":
            news.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    editor.queryEditableText().setTextContents("Привет, мир!")
    if not wait_for(lambda: panels[0].name == "Символов: 12", 5):
        fail("the count panel reads %r" % panels[0].name)
    for panel in panels[:2]:
        text = panel.queryText()
        if text.getText(0, -1) != panel.name:
            fail("the panel %r has the text %r" % (panel.name, text.getText(0, -1)))
    focus(editor)
    press("Control", "Return")
    if not wait_for(lambda: news, 10):
        fail("the send's progress came as no notification")
    elif not news[0].startswith("Отправлено"):
        fail("the send's notification said %r" % news[0])
    if not wait_for(lambda: panels[2].name.startswith("Отправлено"), 5):
        fail("the status panel reads %r during the send" % panels[2].name)
    alert = wait_for(lambda: next((n for n in nodes(app) if n.getRoleName() == "alert"
                                   and showing(n)), None), 10)
    if not alert:
        fail("the failed send showed no message box")
    elif not alert.name or alert.name == "Ошибка":
        fail("the message box is named %r, not by its text" % alert.name)
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")


if __name__ == "__main__":
    sys.exit(run(check))
