#pragma once

#include <QDialog>

#include "phonebook/logic/phone_book.h"

struct Session;

// "Телефонная книга": the contacts of the phone book file.
class TfmPBook : public QDialog {
    Q_OBJECT
public:
    TfmPBook(Session& session, QWidget* owner);

    const TPhoneBook& book() const { return book_; }

private:
    void FormCreate();

    Session& session_;
    TPhoneBook book_;
};
