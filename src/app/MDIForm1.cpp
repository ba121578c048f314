#include "app/MDIForm1.h"
#include "app/DealerPicture.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "app/LoginLogic.h"
#include "app/MenuIcons.h"
#include "app/MenuTable.h"
#include "app/AppSettings.h"
#include "app/SideBarTable.h"
#include "app/StartProgram.h"
#include "app/WebLink.h"
#include "app/WindowCommands.h"
#include "common/Facades.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "ui/controls/button/FormTab.h"
#include "ui/controls/button/lvButtons_H.h"
#include "ui/controls/menus/modMenus.h"

#include <algorithm>

namespace {

QString windowName(QWidget *w)
{
    if (!w)
        return {};
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A new tab of the strip: the program's button control, white, caption
// centred.
lvButtons_H *newTab(QWidget *strip, int index)
{
    return FormTab::Make(QStringLiteral("cmdOpenForms(%1)").arg(index), strip);
}

}  // namespace

MDIForm1::MDIForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setBackground(QColor(0xAB, 0xAB, 0xAB));
    // Closing a window brings back the one used before it, not the first
    // one opened.
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);

    auto *central = new QWidget(this);
    auto *v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    buildTabStrip();
    v->addWidget(bgTabBack);
    auto *h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    h->addWidget(m_mdi, 1);
    buildSideBar();
    h->addWidget(PicSideBar);
    v->addLayout(h, 1);
    setCentralWidget(central);
    buildMenus();

    resize(1280, 800);
    Windows::SetMdiArea(m_mdi);
    gMainWindow = this;

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &MDIForm1::tick);
    Timer1->start();
    tick();
    // The strip follows the windows through the MDI area's signals and a
    // short timer that catches captions changed by the windows themselves.
    timerFormTab = new QTimer(this);
    timerFormTab->setObjectName(QStringLiteral("timerFormTab"));
    timerFormTab->setInterval(100);
    connect(timerFormTab, &QTimer::timeout, this, &MDIForm1::RefreshFormTabs);
    timerFormTab->start();
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { RefreshFormTabs(); });

    TestLoadPicture();
    MnuItemDisable();
    setWindowTitle(LoginLogic::ProgramName());
}

void MDIForm1::ShowMaximisedOnStartScreen()
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The frame takes the screen's free area first: it then fills the screen
    // even where no window manager carries out the maximising, and the MDI
    // area has its full size before the first child window is fitted into it.
    if (screen)
        setGeometry(screen->availableGeometry());
    showMaximized();
}

MDIForm1::~MDIForm1()
{
    // The child windows go with the frame: no tab refresh while they do.
    disconnect(m_mdi, nullptr, this, nullptr);
    timerFormTab->stop();
    Timer1->stop();
    if (Windows::MdiArea() == m_mdi)
        Windows::SetMdiArea(nullptr);
    if (gMainWindow == this)
        gMainWindow = nullptr;
}

// ---------------------------------------------------------------------------
// Menus

void MDIForm1::buildMenus()
{
    // Every caption carries the markup of the owner-drawn menus: an icon
    // number, a popup's side bar, a separator or a heading.
    QMenuBar *bar = menuBar();
    QMenu *top = nullptr;
    QMenu *current = nullptr;
    for (const MenuTable::Entry &e : MenuTable::Entries()) {
        const QString name = QString::fromLatin1(e.name);
        const QString caption = MenuTable::MarkupCaption(e);
        switch (e.kind) {
        case MenuTable::Kind::Top:
            top = current = bar->addMenu(caption);
            top->setObjectName(name);
            top->menuAction()->setObjectName(name);
            m_menus.insert(name, top);
            m_actions.insert(name, top->menuAction());
            if (name == QLatin1String("mnuCustomizeReport"))
                m_customMenu = top;
            break;
        case MenuTable::Kind::Popup:
            current = top->addMenu(caption);
            current->setObjectName(name);
            current->menuAction()->setObjectName(name);
            m_menus.insert(name, current);
            m_actions.insert(name, current->menuAction());
            break;
        case MenuTable::Kind::EndPopup:
            current = top;
            break;
        case MenuTable::Kind::Separator: {
            QAction *a = current->addSeparator();
            a->setObjectName(name);
            m_actions.insert(name, a);
            break;
        }
        case MenuTable::Kind::SideBar:
        case MenuTable::Kind::Heading: {
            // Drawn from the caption; never a command.
            QAction *a = current->addAction(caption);
            a->setObjectName(name);
            a->setEnabled(false);
            m_actions.insert(name, a);
            break;
        }
        case MenuTable::Kind::Item: {
            QAction *a = current->addAction(caption);
            a->setObjectName(name);
            if (*e.keys)
                a->setShortcut(QKeySequence(QString::fromLatin1(e.keys)));
            a->setShortcutContext(Qt::WindowShortcut);
            // Commands whose window is not part of this build stay disabled.
            bool available = true;
            if (*e.window)
                available = Windows::IsRegistered(QString::fromLatin1(e.window));
            else if (e.special == MenuTable::Special::RemoteSupport)
                a->setVisible(!AppSettings::RemoteSupportProgram().isEmpty());
            a->setEnabled(available);
            connect(a, &QAction::triggered, this, [this, name] { RunMenuCommand(name); });
            m_actions.insert(name, a);
            break;
        }
        }
    }
    menus::SetOwnerDrawMenus(this, MenuIcons::Images1());
}

QAction *MDIForm1::menuAction(const QString &name) const
{
    return m_actions.value(name);
}

QMenu *MDIForm1::menu(const QString &name) const
{
    return m_menus.value(name);
}

bool MDIForm1::RunMenuCommand(const QString &name)
{
    QAction *a = menuAction(name);
    if (!a || !a->isEnabled())
        return false;
    // A command under a disabled or hidden menu does not run, shortcut or not.
    for (QObject *p = a->parent(); p; p = p->parent()) {
        auto *m = qobject_cast<QMenu *>(p);
        if (!m)
            break;
        if (!m->menuAction()->isEnabled() || !m->menuAction()->isVisible())
            return false;
    }
    if (name.startsWith(QLatin1String("mnuCMReports("))) {
        RunCustomReport(a->text());
        return true;
    }
    const MenuTable::Entry *e = MenuTable::Find(name);
    if (!e)
        return false;
    if (e->special != MenuTable::Special::None) {
        runSpecial(static_cast<int>(e->special));
        return true;
    }
    return WindowCommands::Open({QString::fromLatin1(e->window), e->front, QString::fromUtf8(e->writes)}) != nullptr;
}

void MDIForm1::runSpecial(int special)
{
    switch (static_cast<MenuTable::Special>(special)) {
    case MenuTable::Special::CloseCompany:
        closeCompany();
        break;
    case MenuTable::Special::LiveChat:
        liveChat();
        break;
    case MenuTable::Special::RemoteSupport:
        remoteSupport();
        break;
    case MenuTable::Special::RemoveNull:
        removeNull();
        break;
    case MenuTable::Special::None:
        break;
    }
}

void MDIForm1::MnuItemDisable()
{
    for (const QString &m : MenuTable::CompanyMenus())
        if (QAction *a = menuAction(m))
            a->setEnabled(false);
    if (QAction *f = menuAction(QStringLiteral("File"))) {
        f->setVisible(true);
        f->setEnabled(true);
    }
    if (QAction *c = menuAction(QStringLiteral("mnuCustomizeReport")))
        c->setVisible(false);
    // The login disables Delete Company; with no company open it is offered again, as at start.
    if (QAction *d = menuAction(QStringLiteral("mnuDeleteCompany")))
        d->setEnabled(true);
    PicSideBar->hide();
}

void MDIForm1::MnuItemEnable()
{
    for (const QString &m : MenuTable::CompanyMenus())
        if (QAction *a = menuAction(m))
            a->setEnabled(true);
}

void MDIForm1::ClearCustomReports()
{
    for (QAction *a : m_customMenu->actions()) {
        if (a->objectName() == QLatin1String("mnuCMReports(0)") ||
            a->objectName() == QLatin1String("mnuCustomizeReportSideBar"))
            continue;
        m_actions.remove(a->objectName());
        m_customMenu->removeAction(a);
        a->deleteLater();
    }
}

void MDIForm1::AddCustomReport(int processId, const QString &caption)
{
    const QString name = QStringLiteral("mnuCMReports(%1)").arg(processId);
    QAction *a = m_actions.value(name);
    if (!a) {
        a = m_customMenu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, name] { RunMenuCommand(name); });
        m_actions.insert(name, a);
    }
    a->setText(caption);
    a->setVisible(true);
}

void MDIForm1::RunCustomReport(const QString &caption)
{
    try {
        if (!gReportDesignDb.isOpen())
            return;
        QSqlQuery q = gReportDesignDb.query(
            QStringLiteral("SELECT OT9 FROM ByProducts WHERE OT1 = ? ORDER BY ProcessID LIMIT 1"), {caption});
        if (!q.next())
            return;
        if (q.value(0).toString() != QLatin1String("Register"))
            return;
        QWidget *w = WindowCommands::Open({QStringLiteral("frmSaleGridRegister"), false, QString()});
        if (!w)
            return;
        Windows::SetControlText(w, QStringLiteral("lblHeader"), caption);
        Windows::SetControlText(w, QStringLiteral("txtReportName"), caption);
    } catch (...) {
    }
}

void MDIForm1::closeCompany()
{
    // An entry the user keeps (No) keeps the company open.
    if (!Windows::CloseEntries())
        return;
    try {
        LoginLogic::WriteLogOut(gCompanyDb, gLoginNo, Clock::now());
    } catch (...) {
    }
    OfferBackupAndLeave();
}

void MDIForm1::OfferBackupAndLeave()
{
    // The backup window, when the user may open it, returns to the company list itself.
    if (WindowCommands::CanOpen(QStringLiteral("frmAutoBackup")))
        Windows::Show(QStringLiteral("frmAutoBackup"));
    else
        ReturnToCompanyList();
    MnuItemDisable();
    if (QAction *f = menuAction(QStringLiteral("File")))
        f->setVisible(true);
}

void MDIForm1::ReturnToCompanyList()
{
    // An entry begun while the backup window was open is asked for too.
    if (!Windows::CloseEntries())
        return;
    setWindowTitle(LoginLogic::ProgramName());
    PicSideBar->hide();
    MnuItemDisable();
    for (QWidget *w : Windows::Loaded())
        if (windowName(w) != QLatin1String("frmCompanyList"))
            Windows::Close(w);
    // The company is left: no connection of this program keeps its file
    // (or its previous year's) open, so it can be restored, copied or
    // changed from the company list.
    gCompanyDb.close();
    gPrevYearDb.close();
    if (Windows::IsRegistered(QStringLiteral("frmCompanyList")))
        Windows::Show(QStringLiteral("frmCompanyList"));
}

void MDIForm1::liveChat()
{
    try {
        QSqlQuery q = gPackageDb.query(QStringLiteral("SELECT OM3 FROM Develop ORDER BY rowid LIMIT 1"));
        if (q.next())
            WebLink::Open(q.value(0).toString());
    } catch (...) {
    }
}

void MDIForm1::remoteSupport()
{
    const QString program = AppSettings::RemoteSupportProgram();
    if (program.isEmpty())
        return;
    StartProgram::Start({program, AppSettings::RemoteSupportArguments()});
}

void MDIForm1::removeNull()
{
    const QString word = InputBox::Show(QStringLiteral("Enter Password"), QString(), QString());
    const QString access = AppSettings::RemoveNullWord();
    if (word.isEmpty() || word == QLatin1String("0") || access.isEmpty() || word != access)
        return;
    WindowCommands::Open({QStringLiteral("frmRemoveNull"), false, QString()});
}

// ---------------------------------------------------------------------------
// Tab strip

void MDIForm1::buildTabStrip()
{
    bgTabBack = new QWidget(this);
    bgTabBack->setObjectName(QStringLiteral("bgTabBack"));
    bgTabBack->setFixedHeight(28);
    bgTabBack->setAutoFillBackground(true);
    bgTabBack->setStyleSheet(QStringLiteral("#bgTabBack{background:#C0C0C0;}"));
    auto *l = new QHBoxLayout(bgTabBack);
    l->setContentsMargins(1, 1, 1, 1);
    bgTab = new QWidget(bgTabBack);
    bgTab->setObjectName(QStringLiteral("bgTab"));
    bgTab->setStyleSheet(QStringLiteral("#bgTab{background:#3EB3DF;}"));
    bgTab->setAttribute(Qt::WA_StyledBackground);
    l->addWidget(bgTab);
    lblVideos = new QLabel(QStringLiteral("Watch Youtube Video's"), bgTab);
    lblVideos->setObjectName(QStringLiteral("lblVideos"));
    lblVideos->setStyleSheet(QStringLiteral("color:#800000;font-weight:bold;background:white;padding:2px 6px;"));
    lblVideos->setCursor(Qt::PointingHandCursor);
    lblVideos->installEventFilter(this);
    lvButtons_H *tab0 = newTab(bgTab, 0);
    tab0->setCaption(QString());
    tab0->setGeometry(0, 1, TabMaxWidth, 24);
    tab0->hide();
    connect(tab0, &lvButtons_H::clicked, this, [this] { ClickTab(0); });
    cmdOpenForms << tab0;
    bgTab->installEventFilter(this);
}

int MDIForm1::TabWidth(int stripWidth, int n, int maxWidth)
{
    if (n <= 0)
        return 0;
    const double each = static_cast<double>(stripWidth) / n;
    if (each < maxWidth)
        return static_cast<int>(std::nearbyint(each));  // default rounding: halves to even
    return maxWidth;
}

void MDIForm1::RefreshFormTabs()
{
    int n = 0;
    QStringList names;
    for (QWidget *w : Windows::Loaded()) {
        auto *sub = w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
        if (!sub || sub->mdiArea() != m_mdi)
            continue;
        if (n >= cmdOpenForms.size()) {
            lvButtons_H *b = newTab(bgTab, n);
            const int k = n;
            connect(b, &lvButtons_H::clicked, this, [this, k] { ClickTab(k); });
            cmdOpenForms << b;
        }
        lvButtons_H *tab = cmdOpenForms[n];
        if (tab->property("title").toString() != w->windowTitle() || tab->Caption().isEmpty()) {
            tab->setProperty("title", w->windowTitle());
            tab->setProperty("needWidth", FormTab::Width(w->windowTitle()));
            tab->setToolTip(w->windowTitle());
        }
        cmdOpenForms[0]->setVisible(n == 0 ? true : cmdOpenForms[0]->isVisible());
        tab->show();
        if (n <= 100)
            names << windowName(w);
        ++n;
    }
    if (n == 0)
        cmdOpenForms[0]->hide();
    while (cmdOpenForms.size() > qMax(n, 1)) {
        lvButtons_H *b = cmdOpenForms.takeLast();
        b->hide();
        b->deleteLater();
    }
    m_tabFormNames = names;
    const int reserve = lblVideos->sizeHint().width() + 8;
    // Each tab as wide as its title needs while the strip has room for all
    // of them; once it has not, all alike, narrower as more open. Where
    // even widths would cut a title's first word, each tab first gets what
    // its first word needs and the rest of the strip is shared alike; the
    // videos link gives its room to the tabs while they are that crowded.
    int wanted = 0, longestWord = 0;
    QStringList titles;
    for (int i = 0; i < n; ++i) {
        titles << cmdOpenForms[i]->property("title").toString();
        wanted += std::max(TabMaxWidth, cmdOpenForms[i]->property("needWidth").toInt());
        longestWord = std::max(longestWord, FormTab::ShortWidth(titles.last()));
    }
    const int withLink = qMax(0, bgTab->width() - reserve);
    const bool crowded = n > 0 && wanted > withLink && TabWidth(withLink, n, TabMaxWidth) < longestWord;
    const int strip = crowded ? bgTab->width() : withLink;
    lblVideos->setVisible(!crowded);
    lblVideos->setGeometry(bgTab->width() - reserve + 4, 2, reserve - 8, 22);
    if (n > 0) {
        const int even = TabWidth(strip, n, TabMaxWidth);
        const QList<int> byWords = wanted > strip && even < longestWord ? FormTab::WordWidths(titles, strip) : QList<int>();
        int x = 0;
        for (int i = 0; i < n; ++i) {
            int w = wanted <= strip ? std::max(TabMaxWidth, cmdOpenForms[i]->property("needWidth").toInt()) : even;
            if (!byWords.isEmpty())
                w = byWords[i];
            cmdOpenForms[i]->setGeometry(x, 1, w, FormTab::kHeight);
            // A tab narrower than its title shows it smaller or shortened,
            // never clipped.
            lvButtons_H *tab = cmdOpenForms[i];
            const QString title = tab->property("title").toString();
            const bool compact = FormTab::Compact(title, w);
            if (tab->property("compactTab").toBool() != compact) {
                tab->setProperty("compactTab", compact);
                FormTab::SetActive(tab, tab->property("activeTab").toBool());
            }
            const QString caption = FormTab::FittedCaption(title, w);
            if (tab->Caption() != caption)
                tab->setCaption(caption);
            x += w;
        }
    }
    QMdiSubWindow *active = m_mdi->activeSubWindow();
    const QString activeName = active ? windowName(active->widget()) : QString();
    if (activeName != m_lastActiveFormName) {
        // A window may take the focus before it is listed: its tab gets the
        // active look at the first refresh that lists it.
        const int k = m_tabFormNames.indexOf(activeName);
        if (k >= 0) {
            HighlightFormTab(k);
            m_lastActiveFormName = activeName;
        }
    }
}

void MDIForm1::HighlightFormTab(int k)
{
    // The active tab: Calibri 12 bold on cyan; the others plain on white.
    for (int i = 0; i < cmdOpenForms.size(); ++i)
        FormTab::SetActive(cmdOpenForms[i], i == k);
}

void MDIForm1::ClickTab(int k)
{
    if (k < 0 || k >= m_tabFormNames.size())
        return;
    const QString name = m_tabFormNames[k];
    for (QWidget *w : Windows::Loaded()) {
        if (windowName(w) != name)
            continue;
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        if (sub && m_mdi->activeSubWindow() != sub) {
            sub->show();
            m_mdi->setActiveSubWindow(sub);
        }
        break;
    }
    HighlightFormTab(k);
}

QStringList MDIForm1::TabFormNames() const
{
    return m_tabFormNames;
}

int MDIForm1::VisibleTabCount() const
{
    int n = 0;
    for (lvButtons_H *b : cmdOpenForms)
        if (b->isVisibleTo(bgTab))
            ++n;
    return n;
}

void MDIForm1::RegMDIChild(QWidget *form)
{
    RefreshFormTabs();
    const int k = m_tabFormNames.indexOf(windowName(form));
    if (k >= 0)
        HighlightFormTab(k);
}

// ---------------------------------------------------------------------------
// Side bar and clock

void MDIForm1::buildSideBar()
{
    PicSideBar = new QWidget(this);
    PicSideBar->setObjectName(QStringLiteral("PicSideBar"));
    PicSideBar->setFixedWidth(172);
    PicSideBar->setAttribute(Qt::WA_StyledBackground);
    PicSideBar->setStyleSheet(QStringLiteral("#PicSideBar{background:#F3F0F0;}"));
    lbl1_0 = new QLabel(QStringLiteral("Shortcut Keys"), PicSideBar);
    lbl1_0->setObjectName(QStringLiteral("lbl1(0)"));
    lbl1_0->setStyleSheet(QStringLiteral("font-weight:bold;font-size:11pt;color:#000080;"));
    lbl1_0->setGeometry(8, 8, 160, 22);
    lblShortcut.resize(24);
    for (const SideBarTable::Label &s : SideBarTable::Labels()) {
        auto *l = new QLabel(QString::fromUtf8(s.caption), PicSideBar);
        l->setObjectName(QStringLiteral("lblShortcut(%1)").arg(s.index));
        // The label covers its rectangle, 60 twips in from the edge.
        l->setGeometry(4, s.top / 15 - 4, 164, 21);
        l->setStyleSheet(QStringLiteral("QLabel{border:1px solid #C8C8D0;background:#FFFFFF;padding-left:4px;}"));
        l->setCursor(Qt::PointingHandCursor);
        l->setProperty("shortcutIndex", s.index);
        l->installEventFilter(this);
        lblShortcut[s.index] = l;
    }
    lblTime = new QLabel(PicSideBar);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblTime->setGeometry(4, 9165 / 15, 164, 22);
    lblTime->setAlignment(Qt::AlignCenter);
    lblTime->setStyleSheet(QStringLiteral("background:#F3F0F0;font-weight:bold;color:#000080;"));
}

bool MDIForm1::ClickShortcut(int index)
{
    const SideBarTable::Label *s = SideBarTable::ByIndex(index);
    if (!s || !*s->window)
        return false;
    return WindowCommands::Open({QString::fromLatin1(s->window), s->front, QString::fromUtf8(s->writes)}) != nullptr;
}

void MDIForm1::ClickVideos()
{
    WindowCommands::Open({QStringLiteral("frmYoutubeVideo"), false, QString()});
}

void MDIForm1::tick()
{
    lblTime->setText(QStringLiteral("Time : ") +
                     QLocale(QLocale::English).toString(Clock::now().time(), QStringLiteral("hh:mm:ss AP")));
}

bool MDIForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == lblVideos) {
            ClickVideos();
            return true;
        }
        const QVariant idx = watched->property("shortcutIndex");
        if (idx.isValid()) {
            ClickShortcut(idx.toInt());
            return true;
        }
    }
    if (watched == bgTab && event->type() == QEvent::Resize)
        RefreshFormTabs();
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Background picture

bool MDIForm1::TestLoadPicture()
{
    const QPixmap pic = LoadDealerPicture(DealerPicture::Main, true);
    if (pic.isNull())
        return false;
    m_mdi->setBackground(QBrush(pic));
    return true;
}

// ---------------------------------------------------------------------------
// Closing

void MDIForm1::closeEvent(QCloseEvent *event)
{
    // The program ends only from the company list (or before any company is
    // open); otherwise the user leaves the company through the backup window.
    // Either way an unsaved entry is asked for first, and No keeps the
    // program, the company and the entry.
    if (!Windows::CloseEntries()) {
        event->ignore();
        return;
    }
    if (Windows::Find(QStringLiteral("frmCompanyList")) || !gCompanyDb.isOpen()) {
        Windows::CloseAll();
        event->accept();
        return;
    }
    event->ignore();
    try {
        LoginLogic::WriteLogOut(gCompanyDb, gLoginNo, Clock::now());
    } catch (...) {
    }
    WindowCommands::Open({QStringLiteral("frmCalender"), false, QString()});
    if (Windows::IsRegistered(QStringLiteral("frmAutoBackup")))
        Windows::Show(QStringLiteral("frmAutoBackup"));
    else
        ReturnToCompanyList();
}
