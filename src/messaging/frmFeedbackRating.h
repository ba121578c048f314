#pragma once
// "FEEDBACK": the user's rating (none to five stars) and remarks, sent with
// the company's and the dealer's contact data to the maker's feedback
// service; the service's answer is shown as the feedback id.

#include <QtCore/QList>
#include "messaging/MessagingUi.h"

#include "messaging/CloudLink.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmFeedbackRating : public CentredWindow {
    Q_OBJECT
public:
    explicit frmFeedbackRating(QWidget *parent = nullptr);

    // A click on rating picture n (0 to 5).
    void ImgRate_Click(int n);
    // The rating, -1 before any click.
    int Rating() const { return m_rating; }
    bool StarLit(int n) const;
    Q_INVOKABLE void cmdSubmit_Click();
    // The values sent besides the typed ones (company and dealer).
    CloudLink::Feedback Hidden() const { return m_hidden; }

    QLabel *lblClose = nullptr;
    QLineEdit *txtName = nullptr, *txtMobile = nullptr, *txtCity = nullptr, *txtRatingCount = nullptr;
    QPlainTextEdit *txtComments = nullptr;
    QList<QLabel *> ImgRate;
    QPushButton *cmdSubmit = nullptr;

private:
    void loadHidden();
    int m_rating = -1;
    QList<bool> m_lit;
    CloudLink::Feedback m_hidden;
};
