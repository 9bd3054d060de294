"""What Orca itself says, read from its debug log: the number read whole
when the caret moves by words, each list by its label, the status bar's
panels whole, the About box's texts (under openbox, where it is installed), a
send's progress as it runs and "Проверить"'s result as it comes. Skipped where Orca is not installed. Run by accessibility_tree.sh."""

import os
import shutil
import subprocess
import sys
from datetime import datetime

from atspi_support import (click, fail, find, focus, nodes, press, pump, pyatspi, run,
                           wait_for, window)

LOG = os.path.join(os.environ.get("HOME", "/tmp"), "orca.log")
# Orca writes its log through a buffer: what it said is read once it has ended.
PAUSE = 1.5


class OrcaAbsent(Exception):
    pass


class Steps:
    """Each step's start on the clock Orca's log stamps its lines with, and
    what it must have said within it."""

    def __init__(self):
        self.steps = []

    def do(self, action, *expected, why):
        """Returns what the step expects, to which a later word may be added."""
        self.steps.append((datetime.now().strftime("%H:%M:%S.%f"), list(expected), why))
        action()
        pump(PAUSE)
        return self.steps[-1][1]

    def check(self):
        said = []
        with open(LOG, encoding="utf-8", errors="replace") as log:
            for line in log:
                if " - SPEECH OUTPUT: " in line:
                    stamp, phrase = line.split(" - SPEECH OUTPUT: ", 1)
                    said.append((stamp.strip(), phrase.strip()))
        if not said:
            fail("Orca said nothing")
        for i, (start, expected, why) in enumerate(self.steps):
            # Until the step after the next: a phrase may come late.
            end = self.steps[i + 2][0] if i + 2 < len(self.steps) else "99"
            within = [phrase for stamp, phrase in said if start <= stamp < end]
            for piece in expected:
                if not any(piece in phrase for phrase in within):
                    fail("%s: Orca did not say %r, only %r" % (why, piece, within))


def window_manager():
    """Openbox, where it is installed, activates the windows as a desktop does."""
    if not shutil.which("openbox"):
        return None
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    if not wait_for(lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
            text=True).stdout, 10):
        wm.terminate()
        return None
    return wm


def check(app):
    main = wait_for(lambda: window(app, "SMS"))
    if not main:
        fail("the main window is not shown")
        return
    wm = window_manager()
    orca = subprocess.Popen(["orca", "--debug-file", LOG], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    steps = Steps()
    try:
        if not wait_for(lambda: any(a is not None and a.name == "orca"
                                    for a in pyatspi.Registry.getDesktop(0)), 60):
            # Orca waits on its speech server, which a loaded machine may
            # not start in time: the program is not what failed.
            raise OrcaAbsent("Orca did not start within 60 s")
        pump(3)
        number = find(main, "text", "Телефон")
        steps.do(lambda: focus(number), "Телефон", why="the number box, focused")
        steps.do(lambda: press("Home"), why="Home")
        # To the end of the number and back by words: the word asked at the
        # end answered, the number read whole, not without its last digit.
        steps.do(lambda: press("Control", "Right", hold=0.8), "0501234567", why="Ctrl+Right")
        steps.do(lambda: press("Control", "Left", hold=0.8), "0501234567", why="Ctrl+Left")
        if number.queryText().getText(0, -1) != "0501234567":
            fail("the number box answers no more")
        # The subject, then the operator's list.
        steps.do(lambda: press("Tab"), "Тема", why="Tab to the subject")
        steps.do(lambda: press("Tab"), "Оператор", why="Tab to the operator's list")
        if wm:
            # Orca presents a window it sees activated, which takes a window manager.
            steps.do(lambda: click(find(main, "push button", "О программе")), "Версия 0.1.0",
                     "Щёлкните по огню, чтобы закрыть", why="the About box, opened")
            press("Escape")
        # Orca's status bar command: Insert with Enter of the keypad twice.
        steps.do(lambda: press("Insert", "KP_Enter", hold=0.3, times=2), "Символов: 0",
                 "SMS-Сообщений: 0", why="the status bar command")

        editor = find(main, "text", "Сообщение")
        editor.queryEditableText().setTextContents("Привет")
        focus(editor)
        steps.do(lambda: press("Control", "Return"), "Отправлено 0 из 1",
                 why="a send, as it runs")
        if not wait_for(lambda: next((n for n in nodes(app) if n.getRoleName() == "alert"),
                                     None), 10):
            fail("the failed send showed no message box")
        elif wm:
            # Back in the window, the focus waits on the button, not in a box.
            steps.do(lambda: press("Return"), "Отправить нажимаемая кнопка",
                     why="the failure box closed")
        else:
            press("Return")

        focus(editor)
        press("Control", "comma")
        options = wait_for(lambda: window(app, "Настройки"))
        if not options:
            fail("Options did not open")
            return
        # Back from the first button to the check box and the four boxes before it.
        sign_in = find(options, "push button", "вход на сервер")
        sign_in.queryComponent().grabFocus()
        pump(PAUSE)
        for name in ("Контрастное оформление", "Язык интерфейса", "Текст вместо имени",
                     "Пауза между получателями, с", "Хранить журнал"):
            steps.do(lambda: press("Shift", "Tab"), name, why="Shift+Tab to %r" % name)
        click(sign_in)
        smtp = wait_for(lambda: window(app, "Настройка SMTP"))
        if not smtp:
            fail("the SMTP dialog did not open")
            return
        find(smtp, "push button", "Проверить").queryComponent().grabFocus()
        pump(PAUSE)
        # The label under the button, empty until a check has run.
        blank = [n for n in nodes(smtp) if n.getRoleName() == "label" and not n.name]
        expected = steps.do(lambda: press("space"), why="the check")
        found = wait_for(lambda: next((n.name for n in blank
                                       if n.name and n.name != "Проверка..."), None), 20)
        if not found:
            fail("the check showed no result")
        else:
            # Spoken as a notification, as it comes.
            expected.append("уведомление " + found)
        press("Escape")
        press("Escape")
    finally:
        orca.terminate()
        try:
            orca.wait(10)
        except subprocess.TimeoutExpired:
            orca.kill()
        if wm:
            wm.terminate()
    if os.environ.get("ORCA_LOG_COPY"):
        shutil.copy(LOG, os.environ["ORCA_LOG_COPY"])
    steps.check()


if __name__ == "__main__":
    if not shutil.which("orca"):
        print("[  SKIPPED ] Orca is not installed")
        sys.exit(0)
    try:
        sys.exit(run(check))
    except OrcaAbsent as absent:
        print("[  SKIPPED ] %s" % absent)
        sys.exit(0)
