"""Asks the boxes' text over the accessibility bus as a screen reader does:
the character, word, sentence and line at, before and after every offset of a
few texts, the end of the text included, each answered within the bus's time
limit (a hung program answers none), and attribute runs that cover every
character, from which a reader builds what it speaks. Run by
accessibility_tree.sh."""

import sys
import time

from atspi_support import CALL_LIMIT_MS, fail, find, pyatspi, run, wait_for, window

TEXTS = ["0501234567", "Test", "", "Привет, мир! Как дела?", "  два  пробела "]
# The editor wraps and breaks its lines.
EDITOR_TEXTS = TEXTS + ["строка\nвторая\n\nпосле пустой", "a\n", "слово " * 40]

BOUNDARIES = [
    pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_WORD_END,
    pyatspi.TEXT_BOUNDARY_SENTENCE_START, pyatspi.TEXT_BOUNDARY_LINE_START,
    pyatspi.TEXT_BOUNDARY_LINE_END,
]


def timed(what, call):
    start = time.monotonic()
    try:
        return call()
    except Exception as error:  # a call the bus gave up on
        fail("%s: %s" % (what, error))
        return None
    finally:
        if (time.monotonic() - start) * 1000 > CALL_LIMIT_MS:
            fail("%s took %.1f s" % (what, time.monotonic() - start))


def check_box(box, label, texts):
    for value in texts:
        box.queryEditableText().setTextContents(value)
        text = box.queryText()
        if not wait_for(lambda: text.getText(0, -1) == value, 5):
            fail("%s holds %r, not %r" % (label, text.getText(0, -1), value))
            continue
        length = text.characterCount
        for boundary in BOUNDARIES:
            for offset in range(-1, length + 2):
                for name in ("getTextAtOffset", "getTextBeforeOffset", "getTextAfterOffset"):
                    what = "%s %r: %s(%d, %s)" % (label, value, name, offset, boundary)
                    answer = timed(what, lambda: getattr(text, name)(offset, boundary))
                    if answer is None:
                        return
                    piece, start, end = answer
                    if not (0 <= start <= end <= length) or piece != value[start:end]:
                        fail("%s gave %r" % (what, answer))
                    if name == "getTextAtOffset" and 0 <= offset < length and \
                            boundary == pyatspi.TEXT_BOUNDARY_CHAR and piece != value[offset]:
                        fail("%s gave %r" % (what, answer))
        for offset in range(length):
            what = "%s %r: getAttributeRun(%d)" % (label, value, offset)
            answer = timed(what, lambda: text.getAttributeRun(offset, False))
            if answer is None:
                return
            if not answer[1] <= offset < answer[2]:
                fail("%s covers %d to %d" % (what, answer[1], answer[2]))


def check(app):
    main = wait_for(lambda: window(app, "SMS"))
    if not main:
        fail("the main window is not shown")
        return
    check_box(find(main, "text", "Телефон"), "the number box", TEXTS)
    check_box(find(main, "text", "Сообщение"), "the editor", EDITOR_TEXTS)


if __name__ == "__main__":
    sys.exit(run(check))
