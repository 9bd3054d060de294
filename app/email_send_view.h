#pragma once

#include "app/send_view.h"

class QToolButton;

// An e-mail send also gives the Send button back its caption, which says
// "Остановить" while the send runs; a web send leaves the button alone.
class EmailSendView : public SendView {
public:
    EmailSendView(QPlainTextEdit* editor, QToolButton* sendButton, StatusBar* status,
                  Reporter& reporter)
        : SendView(editor, status, reporter), sendButton_(sendButton) {}

    void finished() override;

private:
    QToolButton* sendButton_;
};
