"""Reads the program's windows over the desktop's accessibility bus (AT-SPI),
as a screen reader does, and uses them by keyboard alone: every control has a
role and a name, the expected ones are there, Options and the phone book open
by their shortcuts and close by Escape and Enter, and a new status is
announced. Run by accessibility_tree.sh; prints a closing line for ctest."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Roles of the nodes that a user reaches or reads; each must have a name.
CONTROL_ROLES = {
    "push button", "text", "password text", "combo box", "radio button", "check box",
    "image", "table", "label", "alert", "dialog",
}

# (window, role, name, description or None): what the screen reader must find.
EXPECTED = [
    ("SMS", "push button", "Телефон", "Телефон (Ctrl+B)"),
    ("SMS", "text", "Телефон", None),
    ("SMS", "combo box", "Оператор", None),
    ("SMS", "text", "Тема", None),
    ("SMS", "push button", "Отправить", "Отправить (Ctrl+Enter)"),
    ("SMS", "image", "Рисунок телефона", "Телефонный аппарат, украшение окна"),
    ("SMS", "push button", "Открыть", "Открыть (Ctrl+O)"),
    ("SMS", "push button", "Сохранить", "Сохранить (Ctrl+S)"),
    ("SMS", "push button", "Транслитерация", "Транслитерация (Ctrl+T)"),
    ("SMS", "push button", "Настройки", "Настройки (Ctrl+,)"),
    ("SMS", "push button", "Помощь", "Помощь (F1)"),
    ("SMS", "push button", "О программе", None),
    ("SMS", "text", "Сообщение", None),
    ("SMS", "label", "Символов", "Символов: 0"),
    ("SMS", "label", "SMS-Сообщений", "SMS-Сообщений: 0"),
    ("SMS", "label", "Состояние", None),
    ("Настройки", "radio button", "Email", None),
    ("Настройки", "combo box", "SMTP", None),
    ("Настройки", "text", "Ваш E-Mail", None),
    ("Настройки", "check box", "Нумеровать сообщения", None),
    ("Настройки", "check box", "Сворачивать в Трей", None),
    ("Настройки", "check box", "Автоматическая транслитерация перед отправкой", None),
    ("Настройки", "push button", "настройка прокси", None),
    ("Настройки", "push button", "вход на сервер", None),
    ("Настройки", "push button", "Ok", None),
    ("Настройки", "push button", "Отмена", None),
    ("Телефонная книга", "push button", "добавить", "добавить (Ins)"),
    ("Телефонная книга", "push button", "удалить", "удалить (Del)"),
    ("Телефонная книга", "push button", "изменить", "изменить (F2)"),
    ("Телефонная книга", "push button", "поиск", "поиск (Ctrl+F)"),
    ("Телефонная книга", "push button", "Выход", None),
    ("Телефонная книга", "table", "Контакты", None),
    ("Телефонная книга", "table column header", "Телефон", None),
]

# X key codes of the standard keyboard that Xvfb starts with.
KEY_CONTROL = 37
KEY_RETURN = 36
KEY_ESCAPE = 9
KEY_COMMA = 59
KEY_B = 56

failures = []


def fail(text):
    failures.append(text)
    print("FAILED: " + text, flush=True)


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = what()
        if found:
            return found
        pump(0.1)
    return None


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def window(app, name):
    for child in app:
        if child is not None and child.name == name and \
                child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def find(root, role, name):
    for node in nodes(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def press(*codes):
    """Holds the first keys down while the last is pressed, as Ctrl+B."""
    for code in codes[:-1]:
        pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(codes[-1], None, pyatspi.KEY_PRESSRELEASE)
    for code in reversed(codes[:-1]):
        pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_RELEASE)
    pump(0.3)


def check_window(app, title):
    win = wait_for(lambda: window(app, title))
    if not win:
        fail("window %r is not shown" % title)
        return None
    if win.getRoleName() not in ("frame", "dialog"):
        fail("%s is a %s to a screen reader, not a window" % (title, win.getRoleName()))
    for node in nodes(win):
        role = node.getRoleName()
        # The items of a list and the parts of a scroll bar are read with their control.
        if role in CONTROL_ROLES and not node.name:
            fail("%s: a %s without a name" % (title, role))
    for w, role, name, description in EXPECTED:
        if w != title:
            continue
        node = find(win, role, name)
        if not node:
            fail("%s: no %s named %r" % (title, role, name))
        elif description is not None and node.description != description:
            fail("%s: %s %r describes itself as %r" % (title, role, name, node.description))
    return win


def main():
    program = subprocess.Popen([sys.argv[1]])
    try:
        app = wait_for(lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                                     if a is not None and a.name == "Parlino"), None), 30)
        if not app:
            fail("the program did not appear on the accessibility bus")
            return 1
        main_window = check_window(app, "SMS")
        if not main_window:
            return 1

        editor = find(main_window, "text", "Сообщение")

        def click_editor():
            """Gives the window the keyboard, as a window manager would; Xvfb has none."""
            box = editor.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            pyatspi.Registry.generateMouseEvent(box.x + 20, box.y + 20, "b1c")
            if not wait_for(lambda: editor.getState().contains(pyatspi.STATE_FOCUSED), 5):
                fail("the editor did not take the focus")

        click_editor()
        press(KEY_CONTROL, KEY_COMMA)
        if check_window(app, "Настройки"):
            press(KEY_ESCAPE)
            if not wait_for(lambda: not window(app, "Настройки"), 5):
                fail("Escape did not close Options")

        click_editor()
        press(KEY_CONTROL, KEY_B)
        book = check_window(app, "Телефонная книга")
        if book:
            grid = find(book, "table", "Контакты")
            if not wait_for(lambda: grid.getState().contains(pyatspi.STATE_FOCUSED), 5):
                fail("the phone book opened without the focus in its grid")
            # Enter on the grid's row picks it, as a double click does.
            press(KEY_RETURN)
            if not wait_for(lambda: not window(app, "Телефонная книга"), 5):
                fail("Enter did not pick a row and close the phone book")

        # A send writes its progress into the status panel, which is announced.
        announced = []
        status = find(main_window, "label", "Состояние")

        def on_name(event):
            if event.source == status:
                announced.append(event.source.description)

        pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
        editor.queryEditableText().setTextContents("Привет")
        click_editor()
        press(KEY_CONTROL, KEY_RETURN)
        if not wait_for(lambda: announced, 10):
            fail("no name change was announced for the status panel")
        elif not announced[0].startswith("Отправлено"):
            fail("the status panel announced %r" % announced[0])
        alert = wait_for(lambda: next((n for n in nodes(app) if n.getRoleName() == "alert"
                                       and n.getState().contains(pyatspi.STATE_SHOWING)), None),
                         10)
        if not alert:
            fail("the failed send showed no message box")
        elif not alert.name or alert.name == "Ошибка":
            fail("the message box is named %r, not by its text" % alert.name)
        pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
