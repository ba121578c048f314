/*
 * Collects a star rating and remarks and sends them, together with company and dealer data,
 * through CloudLink::SendFeedback. The constructor builds the form and then calls loadHidden,
 * which fills m_hidden from the two databases. A click on a star goes to ImgRate_Click, which
 * keeps m_rating, the hidden box txtRatingCount and the star pictures in step. cmdSubmit_Click
 * checks the input, copies m_hidden, adds the typed values and sends the result; it takes the
 * rating from the hidden box, where an empty text means that no star was clicked.
 */
#include "messaging/frmFeedbackRating.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtSql/QSqlQuery>
#include <cmath>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWeb.h"
#include "masters/ItemsUi.h"
#include "messaging/MessagingUi.h"

GARNAVO_REGISTER_WINDOW(frmFeedbackRating)

namespace frm_feedback_detail {
// The 28 by 28 star pictures: unlit (white) and lit (green).
QPixmap star(bool lit)
{
    QPixmap pm(28, 28);
    // A new pixmap has undefined contents, so it is cleared first; the corners around the star
    // then stay transparent.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Ten points, 36 degrees apart, alternate between the outer radius 13 and the inner radius
    // 5.5. The start angle of -90 degrees points up because y grows downwards: i = 0 gives (14,
    // 1.5), the top tip, and i = 5 gives (14, 20), the notch between the two lower tips.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 13.0 : 5.5;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(14 + r * std::cos(a), 14.5 + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(lit ? QColor(0x2E, 0xA0, 0x44) : QColor(Qt::white));
    p.drawPath(path);
    return pm;
}
}  // namespace frm_feedback_detail

frmFeedbackRating::frmFeedbackRating(QWidget *parent) : CentredWindow(parent)
{
    setObjectName(QStringLiteral("frmFeedbackRating"));
    setWindowTitle(QStringLiteral("FEEDBACK"));
    auto *v = new QVBoxLayout(this);
    lblClose = MessagingUi::TitleStrip(this, QStringLiteral("Feedback Form"));
    v->addWidget(lblClose);
    auto *grid = new QGridLayout;
    auto box = [this](const char *name) { return MessagingUi::Box(this, name); };
    txtName = box("txtName");
    txtMobile = box("txtMobile");
    txtCity = box("txtCity");
    txtComments = new QPlainTextEdit(this);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    txtComments->setMinimumHeight(80);
    grid->addWidget(new QLabel(QStringLiteral("Service Provider Name"), this), 0, 0);
    grid->addWidget(txtName, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Contact No."), this), 1, 0);
    grid->addWidget(txtMobile, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("City & State"), this), 2, 0);
    grid->addWidget(txtCity, 2, 1);
    v->addLayout(grid);
    auto *remarks = new QLabel(QStringLiteral("Any issues / Feedback / suggestions regarding working on this software"), this);
    remarks->setWordWrap(true);
    v->addWidget(remarks);
    v->addWidget(txtComments, 1);
    auto *rateRow = new QHBoxLayout;
    rateRow->addWidget(new QLabel(QStringLiteral("Please rating us."), this));
    // Six pictures for the ratings 0 to 5. ImgRate and m_lit grow together, so the index in both
    // equals the rating, which ImgRate_Click and StarLit rely on. The handler captures i by value
    // because it runs long after the loop has ended.
    for (int i = 0; i <= 5; ++i) {
        auto *img = new QLabel(this);
        img->setObjectName(QStringLiteral("ImgRate_%1").arg(i));
        img->setFixedSize(28, 28);
        img->setPixmap(frm_feedback_detail::star(false));
        img->setToolTip(QString::number(i));
        MessagingUi::OnClick(img, [this, i] { ImgRate_Click(i); });
        ImgRate << img;
        m_lit << false;
        rateRow->addWidget(img);
    }
    rateRow->addStretch(1);
    v->addLayout(rateRow);
    // Holds the rating as text and is not shown to the user. Empty means not rated yet, which
    // differs from "0", a rating given by clicking picture 0.
    txtRatingCount = box("txtRatingCount");
    txtRatingCount->hide();
    auto *sendRow = new QHBoxLayout;
    sendRow->addStretch(1);
    cmdSubmit = new QPushButton(QStringLiteral("Send Feedback"), this);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    sendRow->addWidget(cmdSubmit);
    v->addLayout(sendRow);
    auto *note = new QLabel(
        QStringLiteral("*Your Feedback and experience is much valuable to help us improve the quality of product that in turn help masses "
                       "to grow their business. So feel free to open up and send your valuable feedback."),
        this);
    note->setWordWrap(true);
    v->addWidget(note);
    resize(520, 440);

    MessagingUi::EnterMovesOn({txtName, txtMobile, txtCity, txtComments});
    connect(cmdSubmit, &QPushButton::clicked, this, [this] { cmdSubmit_Click(); });
    // Runs last; a database error is reported inside, so the form still opens, with the values
    // that could not be read left empty.
    loadHidden();
}

void frmFeedbackRating::loadHidden()
{
    try {
        // A database that is not open is skipped without a message. One try block covers both
        // reads, so an error in the company query also skips the dealer query, while values
        // already copied stay in m_hidden.
        if (gCompanyDb.isOpen()) {
            QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT CompanyName, City, phone, mobile, email FROM Company ORDER BY rowid"));
            // Reads a column of the row q currently stands on, with NULL turned into an empty
            // string; it is valid only after next() has returned true.
            auto t = [&](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString(); };
            // Each row overwrites the one before, so with several company rows the one with the
            // highest rowid remains. The dealer query below takes the lowest instead.
            while (q.next()) {
                m_hidden.companyName = t(0);
                m_hidden.companyCity = t(1);
                m_hidden.companyPhone = t(2);
                m_hidden.companyMobile = t(3);
                m_hidden.companyEmail = t(4);
            }
        }
        if (gPackageDb.isOpen()) {
            QSqlQuery d = gPackageDb.query(QStringLiteral("SELECT CSTNo, Company, mobile FROM Develop ORDER BY rowid LIMIT 1"));
            if (d.next()) {
                m_hidden.partnerCode = d.value(0).toString();
                m_hidden.partnerDetail = d.value(1).toString();
                m_hidden.partnerMobile = d.value(2).toString();
            }
        }
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

void frmFeedbackRating::ImgRate_Click(int n)
{
    // Other numbers are dropped before anything changes, so m_rating and the text sent later stay
    // within 0 to 5.
    if (n < 0 || n > 5)
        return;
    m_rating = n;
    txtRatingCount->setText(QString::number(n));
    // Goes through all six pictures so that a lower rating also switches stars off: after 5, a
    // click on 3 lights 1 to 3 and clears 4 and 5.
    for (int i = 0; i <= 5; ++i) {
        // Picture 0 stands for "no star" and is never lit.
        m_lit[i] = i >= 1 && i <= n;
        ImgRate[i]->setPixmap(frm_feedback_detail::star(m_lit[i]));
    }
}

bool frmFeedbackRating::StarLit(int n) const
{
    // A number outside the list gives false; the range test must come first because at() does not
    // accept such an index.
    return n >= 0 && n < m_lit.size() && m_lit.at(n);
}

void frmFeedbackRating::cmdSubmit_Click()
{
    // Shows the message and moves the cursor to the box to be filled. It returns void, so "return
    // stop(...)" leaves the handler in one statement. The rating has no visible box and passes
    // nullptr.
    auto stop = [](const QString &text, QWidget *focus) {
        MsgBox::Show(text, MsgBox::vbInformation);
        if (focus)
            focus->setFocus();
    };
    if (txtRatingCount->text().isEmpty())
        return stop(QStringLiteral("Please rating the service"), nullptr);
    if (txtName->text().isEmpty())
        return stop(QStringLiteral("Please Enter Service provider name"), txtName);
    if (txtMobile->text().isEmpty())
        return stop(QStringLiteral("Please Enter Service provider Mobile No"), txtMobile);
    if (txtComments->toPlainText().isEmpty())
        return stop(QStringLiteral("Please Enter ur feedback then we will improve our services"), txtComments);
    // The address is fetched before the wait cursor is set; an empty result means there is none,
    // and error then holds the text to show.
    QString error;
    const QString base = CloudLink::ServiceBase(QStringLiteral("Services/FeedbackServiceUrl"), &error);
    if (base.isEmpty()) {
        MsgBox::Show(error, MsgBox::vbInformation, QLatin1String(""));
        return;
    }
    // Works on a copy, so the typed values do not get into m_hidden and a further send starts
    // again from the loaded data.
    CloudLink::Feedback f = m_hidden;
    f.providerName = txtName->text();
    f.mobile = txtMobile->text();
    f.city = txtCity->text();
    f.remarks = txtComments->toPlainText();
    f.rating = txtRatingCount->text().toInt();
    QString answer;
    // Override cursors form a stack, so each way out has to restore exactly once. Both handlers do
    // so before showing their message, which would otherwise appear under the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        answer = CloudLink::SendFeedback(base, f);
    } catch (const WebError &e) {
        QApplication::restoreOverrideCursor();
        ShowWebFailure(e.text(), e.cancelled());
        return;
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        ShowInfoError(e);
        return;
    }
    QApplication::restoreOverrideCursor();
    MsgBox::Show(QStringLiteral("Thanks for feedback & rating us\nYour feedback & rating will help us to improve services\n\nFeedback ID = ") +
                     answer,
                 MsgBox::vbInformation, QStringLiteral("Thanks for Feedback......"));
    // Reached only after a successful send; after a failure the typed text is still there for
    // another try.
    txtName->clear();
    txtCity->clear();
    txtComments->clear();
    txtMobile->clear();
    txtName->setFocus();
}


