#include "app/frmCalender.h"
#include "app/DealerPicture.h"

#include <QtCore/QLocale>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QVBoxLayout>

#include "app/AppSettings.h"
#include "app/HomePanelText.h"
#include "app/LoginLogic.h"
#include "app/MDIForm1.h"
#include "app/MakerService.h"
#include "app/SideBarTable.h"
#include "app/WebLink.h"
#include "app/WindowCommands.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "ui/controls/button/lvButtons_H.h"
#include "ui/controls/place/FitToText.h"

GARNAVO_REGISTER_WINDOW(frmCalender)

namespace {
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
// The shortcut column's place; the calendar and dealer blocks keep right of it.
constexpr int kShortcutLeft = 140, kShortcutWidth = 180;

QString column(const QSqlQuery &q, const char *name)
{
    const int i = q.record().indexOf(QLatin1String(name));
    return i < 0 ? QString() : q.value(i).toString();
}
}  // namespace

frmCalender::frmCalender()
{
    setObjectName(QStringLiteral("frmCalender"));
    setWindowTitle(QStringLiteral("Home"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);

    // Calendar block.
    ImgCalender = makeLabel(this, "ImgCalender");
    ImgCalender->setStyleSheet(QStringLiteral("background:white;border:2px solid #8B0000;border-radius:6px;"));
    lblMonth = makeLabel(this, "lblMonth");
    lblMonth->setStyleSheet(QStringLiteral("background:#8B0000;color:white;font-weight:bold;"));
    lblMonth->setAlignment(Qt::AlignCenter);
    lblDate = makeLabel(this, "lblDate");
    lblDate->setStyleSheet(QStringLiteral("font-size:40pt;font-weight:bold;color:#202020;"));
    lblDate->setAlignment(Qt::AlignCenter);
    lblDay = makeLabel(this, "lblDay");
    lblDay->setAlignment(Qt::AlignCenter);
    lblDay->setStyleSheet(QStringLiteral("font-weight:bold;color:#404040;"));

    // Dealer block.
    lblDevelopBy = makeLabel(this, "lblDevelopBy", QStringLiteral("Developed By :"));
    lblCompanyName = makeLabel(this, "lblCompanyName", QStringLiteral("Co. Name : "));
    lblEmail = makeLabel(this, "lblEmail", QStringLiteral("Email : "));
    lblWebsite = makeLabel(this, "lblWebsite", QStringLiteral("Website : "));
    lblTechnical = makeLabel(this, "lblTechnical", QStringLiteral("For Technical Support :"));
    lblMobile = makeLabel(this, "lblMobile", QStringLiteral("Mobile : "));
    for (QLabel *l : {lblDevelopBy, lblTechnical})
        l->setStyleSheet(QStringLiteral("font-weight:bold;color:#000080;"));
    lblDiary = makeLabel(this, "lblDiary", QStringLiteral("Alt + W - Diary"));
    lblDiary->setStyleSheet(QStringLiteral("font-weight:bold;color:#8B0000;"));
    lblDiary->setCursor(Qt::PointingHandCursor);
    lblDiary->installEventFilter(this);

    // Navigation panel, collapsed at load.
    fraNavigation = new QFrame(this);
    fraNavigation->setObjectName(QStringLiteral("fraNavigation"));
    fraNavigation->setStyleSheet(QStringLiteral("#fraNavigation{background:#1F4E79;}"));
    lblPanelText = makeLabel(fraNavigation, "lblPanelText", QStringLiteral("\u25B6"));
    lblPanelText->setStyleSheet(QStringLiteral("color:white;font-weight:bold;"));
    const char *captions[] = {"Website", "Contact Us", "Live Chat", "Feedback", "Social Media"};
    for (int i = 0; i < 5; ++i) {
        auto *b = new lvButtons_H(QStringLiteral("cmdSupport(%1)").arg(i), fraNavigation);
        b->setCaption(QString::fromLatin1(captions[i]));
        connect(b, &lvButtons_H::clicked, this, [this, i] { SupportClick(i); });
        cmdSupport << b;
    }
    fraNavigation->installEventFilter(this);

    // Video panel, hidden until loaded.
    fraVideo = new QFrame(this);
    fraVideo->setObjectName(QStringLiteral("fraVideo"));
    fraVideo->setStyleSheet(QStringLiteral("#fraVideo{background:white;border:2px solid #8B0000;}"));
    auto *vv = new QVBoxLayout(fraVideo);
    auto *head = new QLabel(QStringLiteral("WATCH YOUTUBE VIDEO"), fraVideo);
    head->setStyleSheet(QStringLiteral("background:#8B0000;color:white;font-weight:bold;padding:4px;"));
    lblClose3 = makeLabel(fraVideo, "lblClose3", QStringLiteral("X"));
    lblClose3->setCursor(Qt::PointingHandCursor);
    lblClose3->installEventFilter(this);
    auto *top = new QHBoxLayout;
    top->addWidget(head, 1);
    top->addWidget(lblClose3);
    vv->addLayout(top);
    lblVideoTitle = makeLabel(fraVideo, "lblVideoTitle");
    lblVideoTitle->setStyleSheet(QStringLiteral("font-weight:bold;font-size:12pt;"));
    lblVideoDescriptions = makeLabel(fraVideo, "lblVideoDescriptions");
    lblVideoDescriptions->setWordWrap(true);
    lblVideoLink = makeLabel(fraVideo, "lblVideoLink");
    lblVideoLink->hide();
    lblSeeVideo = makeLabel(fraVideo, "lblSeeVideo", QStringLiteral("Watch Video"));
    lblSeeVideo->setStyleSheet(QStringLiteral("color:blue;text-decoration:underline;"));
    lblSeeVideo->setCursor(Qt::PointingHandCursor);
    lblSeeVideo->installEventFilter(this);
    vv->addWidget(lblVideoTitle);
    vv->addWidget(lblVideoDescriptions, 1);
    vv->addWidget(lblVideoLink);
    vv->addWidget(lblSeeVideo);
    fraVideo->resize(633, 297);
    fraVideo->hide();

    // Shortcut labels, a column right of the navigation panel.
    for (const SideBarTable::Label &s : SideBarTable::HomePanelLabels()) {
        if (!Windows::IsRegistered(QString::fromLatin1(s.window)))
            continue;
        QLabel *l = makeLabel(this, nullptr, QString::fromUtf8(s.caption));
        l->setObjectName(QStringLiteral("lblShortcut(%1)").arg(s.index));
        l->setStyleSheet(QStringLiteral("QLabel{border:1px solid #C8C8D0;background:#FFFFFF;color:#000080;padding-left:4px;}"));
        l->setCursor(Qt::PointingHandCursor);
        l->setProperty("shortcutIndex", s.index);
        l->installEventFilter(this);
        lblShortcut.insert(s.index, l);
    }

    // The video panel is offered on top of the shortcut column it stands over.
    fraVideo->raise();

    // Status strip.
    PicBar = new QWidget(this);
    PicBar->setObjectName(QStringLiteral("PicBar"));
    PicBar->setAttribute(Qt::WA_StyledBackground);
    PicBar->setStyleSheet(QStringLiteral("#PicBar{background:#004080;}"));
    lblPrinter = makeLabel(PicBar, "lblPrinter");
    lblPrinter->setStyleSheet(QStringLiteral("color:white;"));

    // Loading, in order; each part goes on past the failure of another.
    GetOptionsSetting();
    TestLoadPicture();
    const QDate today = Clock::today();
    const QLocale en(QLocale::English);
    lblDate->setText(en.toString(today, QStringLiteral("dd")));
    lblDay->setText(en.toString(today, QStringLiteral("dddd")));
    lblMonth->setText(en.toString(today, QStringLiteral("MMMM")) + QLatin1Char('-') + en.toString(today, QStringLiteral("yyyy")));
    try {
        m_entryText = HomePanelText::maxdaterecord(gCompanyDb);
    } catch (...) {
    }
    try {
        m_backupText = HomePanelText::GetBackupDetails(gCatalogDb);
    } catch (...) {
    }
    GetDetails();
    lblPrinter->setText(HomePanelText::StatusLine(m_backupText, m_entryText));
    lblPrinter->adjustSize();
    ExpandNavigation(false);
    fitToMainWindow();
}

void frmCalender::GetOptionsSetting()
{
    try {
        QSqlQuery q = gPackageDb.query(QStringLiteral("SELECT Title, Description, VideoLink FROM MainVideos ORDER BY rowid LIMIT 1"));
        if (!q.next()) {
            fraVideo->hide();
            return;
        }
        lblVideoTitle->setText(q.value(0).toString());
        lblVideoDescriptions->setText(q.value(1).toString());
        lblVideoLink->setText(q.value(2).toString());
        lblSeeVideo->setVisible(!(q.value(2).isNull() == false && q.value(2).toString().isEmpty()));
        fraVideo->show();
    } catch (...) {
        fraVideo->hide();
    }
}

bool frmCalender::TestLoadPicture()
{
    const QPixmap pic = LoadDealerPicture(DealerPicture::Main, true);
    if (pic.isNull())
        return false;
    m_background = pic;
    return true;
}

void frmCalender::GetDetails()
{
    try {
        QSqlQuery q = gPackageDb.query(QStringLiteral("SELECT * FROM Develop ORDER BY rowid"));
        while (q.next()) {
            lblCompanyName->setText(column(q, "Company"));
            lblEmail->setText(column(q, "email"));
            lblWebsite->setText(column(q, "Website"));
            lblMobile->setText(column(q, "mobile"));
            const QString ot7 = column(q, "OT7"), ot8 = column(q, "OT8");
            const bool calendar = ot7.isEmpty() || ot7 == QLatin1String("N");
            for (QWidget *w : {static_cast<QWidget *>(ImgCalender), static_cast<QWidget *>(lblMonth),
                               static_cast<QWidget *>(lblDate), static_cast<QWidget *>(lblDay)})
                w->setVisible(calendar);
            const bool dealer = ot8.isEmpty() || ot8 == QLatin1String("N");
            for (QLabel *l : {lblDevelopBy, lblCompanyName, lblEmail, lblWebsite, lblTechnical, lblMobile})
                l->setVisible(dealer);
        }
    } catch (...) {
    }
}

void frmCalender::fitToMainWindow()
{
    QMdiArea *area = Windows::MdiArea();
    if (!area)
        return;
    const QSize inside = area->viewport()->size();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        sub->setWindowFlags(Qt::FramelessWindowHint);
        sub->setGeometry(0, 0, inside.width(), inside.height());
        area->viewport()->installEventFilter(this);
    } else {
        resize(inside);
    }
}

void frmCalender::layoutParts()
{
    const int w = width(), h = height();
    // The calendar and dealer blocks stand at the right, as designed, but
    // never further left than the shortcut column's right edge: in a narrow
    // window the blocks are cut by the window's edge instead of standing
    // under the shortcut labels.
    const int calLeft = qMax(kShortcutLeft + kShortcutWidth + 20, w - 330);
    ImgCalender->setGeometry(calLeft, 8, 140, 125);
    lblMonth->setGeometry(calLeft + 4, 12, 132, 24);
    lblDate->setGeometry(calLeft + 4, 38, 132, 62);
    lblDay->setGeometry(calLeft + 4, 100, 132, 24);
    // A family whose figures stand taller than the 62 px drawn for the date
    // takes the room the month above and the day below leave beside their
    // own text; with the fonts the sheet was drawn in nothing moves.
    if (CaptionNeed(lblDate).height() > lblDate->height() + 2) {
        lblMonth->setGeometry(calLeft + 4, 12, 132, qMin(24, CaptionNeed(lblMonth).height()));
        const int dayHeight = qMin(24, CaptionNeed(lblDay).height());
        lblDay->setGeometry(calLeft + 4, 124 - dayHeight, 132, dayHeight);
        FitToText(lblDate);
    }
    const int dealerWidth = qBound(0, w - (calLeft - 10), 320);
    int y = 145;
    for (QLabel *l : {lblDevelopBy, lblCompanyName, lblEmail, lblWebsite, lblTechnical, lblMobile}) {
        l->setGeometry(calLeft - 10, y, dealerWidth, 20);
        y += 21;
    }
    lblDiary->setGeometry(calLeft - 10, y + 10, dealerWidth, 20);
    fraNavigation->move(0, 120);
    // The shortcut column stands beside the navigation panel, under the
    // company's name and city painted at the top.
    for (const SideBarTable::Label &s : SideBarTable::HomePanelLabels())
        if (QLabel *l = lblShortcut.value(s.index))
            l->setGeometry(kShortcutLeft, fraNavigation->y() + s.top, kShortcutWidth, 21);
    fraVideo->move(qMax(0, w / 2 - fraVideo->width() / 2), qMax(0, h / 2 - fraVideo->height() / 2));
    PicBar->setGeometry(0, h - 26, w, 26);
    lblPrinter->move(2, 4);
}

void frmCalender::ExpandNavigation(bool expand)
{
    const int width = expand ? 121 : 14;
    fraNavigation->setFixedSize(width, 309);
    lblPanelText->setGeometry(expand ? 105 : 0, 140, 14, 24);
    for (int i = 0; i < cmdSupport.size(); ++i) {
        cmdSupport[i]->setGeometry(6, 8 + i * 40, 95, 32);
        cmdSupport[i]->setVisible(expand);
    }
}

void frmCalender::SupportClick(int index)
{
    try {
        if (index == 3) {
            WindowCommands::Open({QStringLiteral("frmFeedbackRating"), false, QString()});
            return;
        }
        if (index != 0 && index != 2)
            return;
        QSqlQuery q = gPackageDb.query(QStringLiteral("SELECT OM2, OM3 FROM Develop ORDER BY rowid LIMIT 1"));
        if (q.next())
            WebLink::Open(q.value(index == 0 ? 0 : 1).toString());
    } catch (const DbError &e) {
        ShowError(e);
    }
}

void frmCalender::WatchVideo()
{
    WebLink::Open(lblVideoLink->text());
    QString name, city, email, phone, mobile;
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT * FROM Company ORDER BY rowid LIMIT 1"));
        if (q.next()) {
            name = column(q, "CompanyName");
            city = column(q, "City");
            email = column(q, "email");
            phone = column(q, "phone");
            mobile = column(q, "mobile");
        }
    } catch (...) {
    }
    MakerService::Get(QStringLiteral("getwatchvideo"),
                      {{QStringLiteral("companyid"), AppSettings::InstallationCompanyId()},
                       {QStringLiteral("keyno"), AppSettings::InstallationKeyNo()},
                       {QStringLiteral("coname"), name},
                       {QStringLiteral("mobile"), mobile},
                       {QStringLiteral("phone"), phone},
                       {QStringLiteral("cocity"), city},
                       {QStringLiteral("coemail"), email},
                       {QStringLiteral("software"), QStringLiteral("garnavo")},
                       {QStringLiteral("title"), lblVideoTitle->text()}});
}

void frmCalender::CloseCompany()
{
    if (!Windows::CloseEntries())  // No keeps the entry and the company
        return;
    try {
        LoginLogic::WriteLogOut(gCompanyDb, gLoginNo, Clock::now());
    } catch (...) {
        return;
    }
    if (auto *main = qobject_cast<MDIForm1 *>(gMainWindow))
        main->OfferBackupAndLeave();
}

bool frmCalender::HandleKey(int key, Qt::KeyboardModifiers mods)
{
    mods &= ~Qt::KeypadModifier;
    auto open = [](const char *window) { WindowCommands::Open({QLatin1String(window), false, QString()}); };
    if (key == Qt::Key_K && mods == Qt::AltModifier)
        open("frmCashBookSummary");
    else if (key == Qt::Key_C && mods == Qt::ControlModifier)
        open("frmCashBankBook");
    else if (key == Qt::Key_T && mods == Qt::ControlModifier)
        open("frmTrial");
    else if (key == Qt::Key_F1 && mods == Qt::NoModifier)
        CloseCompany();
    else if (key == Qt::Key_F2 && mods == Qt::NoModifier)
        open("frmCalculator");
    else if (key == Qt::Key_L && mods == Qt::AltModifier)
        open("frmLogBook");
    else if (key == Qt::Key_F12 && mods == Qt::NoModifier)
        open("frmUpdateMasterBalance");
    else
        return false;
    return true;
}

void frmCalender::keyPressEvent(QKeyEvent *e)
{
    if (!HandleKey(e->key(), e->modifiers()))
        QWidget::keyPressEvent(e);
}

bool frmCalender::ClickShortcut(int index)
{
    for (const SideBarTable::Label &s : SideBarTable::HomePanelLabels())
        if (s.index == index && lblShortcut.contains(index))
            return WindowCommands::Open({QString::fromLatin1(s.window), s.front, QString::fromUtf8(s.writes)}) != nullptr;
    return false;
}

bool frmCalender::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const QVariant shortcut = watched->property("shortcutIndex");
        if (shortcut.isValid()) {
            ClickShortcut(shortcut.toInt());
            return true;
        }
        if (watched == lblClose3) {
            fraVideo->hide();
            return true;
        }
        if (watched == lblSeeVideo) {
            WatchVideo();
            return true;
        }
        if (watched == lblDiary) {
            Windows::Show(QStringLiteral("frmWriteDiary"));
            return true;
        }
    }
    if (watched == fraNavigation) {
        if (event->type() == QEvent::Enter)
            ExpandNavigation(true);
        else if (event->type() == QEvent::Leave)
            ExpandNavigation(false);
    }
    if (event->type() == QEvent::Resize && Windows::MdiArea() && watched == Windows::MdiArea()->viewport())
        fitToMainWindow();
    return QWidget::eventFilter(watched, event);
}

void frmCalender::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_background.isNull()) {
        p.drawPixmap(rect(), m_background);
        return;
    }
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xE8, 0xEE, 0xF4));
    g.setColorAt(1, QColor(0xB8, 0xC8, 0xD8));
    p.fillRect(rect(), g);
    p.setPen(QColor(0x1F, 0x4E, 0x79));
    // The name has the room left of the calendar; a long name is set smaller
    // to show whole, and only past the smallest size is it cut with "...".
    const int room = qMax(0, CompanyNameRight() - 40);
    QFont f = font();
    f.setBold(true);
    int points = 28;
    for (; points > 16; --points) {
        f.setPointSize(points);
        if (QFontMetrics(f).horizontalAdvance(gCompanyName) <= room)
            break;
    }
    f.setPointSize(points);
    p.setFont(f);
    p.drawText(QRect(40, 20, room, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(f).elidedText(gCompanyName, Qt::ElideRight, room));
    f.setPointSize(12);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(42, 80, room, 30), Qt::AlignLeft, QFontMetrics(f).elidedText(gCompanyCity, Qt::ElideRight, room));
}

int frmCalender::CompanyNameRight() const
{
    return ImgCalender->isVisibleTo(this) ? ImgCalender->x() - 10 : width() - 20;
}

void frmCalender::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    layoutParts();
}

std::optional<bool> frmCalender::SideBarOnActivation(const QString &screenSize, const QString &showSideBar,
                                                    bool panelActive)
{
    if (screenSize != QLatin1String("1024x768"))
        return std::nullopt;
    if (panelActive)
        return showSideBar == QLatin1String("Y") ? std::optional<bool>(true) : std::nullopt;
    return false;
}

void frmCalender::subWindowActivated(QMdiSubWindow *active)
{
    // Only a change between child windows counts, not the program losing
    // the focus to another one.
    if (!active)
        return;
    const auto show = SideBarOnActivation(gScreenSize, gShowSideBar, active->widget() == this);
    auto *main = qobject_cast<MDIForm1 *>(gMainWindow);
    if (show && main && main->PicSideBar)
        main->PicSideBar->setVisible(*show);
}

void frmCalender::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!m_watchingActivation && Windows::MdiArea()) {
        m_watchingActivation = true;
        connect(Windows::MdiArea(), &QMdiArea::subWindowActivated, this, &frmCalender::subWindowActivated);
        if (auto *sub = Windows::MdiArea()->activeSubWindow())
            subWindowActivated(sub);
    }
    fitToMainWindow();
    layoutParts();
    setFocus();
}
