#pragma once
// The main window: an MDI frame whose child windows are the program's
// screens. It carries the menu bar, a tab strip with one tab per open child
// window, the shortcut side bar with its clock, and a background picture
// from the package database. While no company is open only the Company menu
// works.

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QMainWindow>

#include "ui/controls/button/FormTab.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
class lvButtons_H;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget *parent = nullptr);
    ~MDIForm1() override;

    QMdiArea *mdiArea() const { return m_mdi; }
    // Shows the frame maximised on the screen the program starts on (the one
    // under the pointer, else the primary screen).
    void ShowMaximisedOnStartScreen();

    // No company open: every top menu but Company disabled, Customized
    // Reports and the side bar hidden.
    Q_INVOKABLE void MnuItemDisable();
    // A company is open: the seven company menus enabled.
    Q_INVOKABLE void MnuItemEnable();
    // Leaves the company for the company list without a backup: caption
    // reset, side bar hidden, menus disabled, every child window but the
    // company list closed, the company's file closed, the company list shown.
    Q_INVOKABLE void ReturnToCompanyList();
    // After the log-out of a company: the backup window (or straight back to the company list),
    // then the look for no open company.
    void OfferBackupAndLeave();

    // Refreshes the tab strip at once and gives the window's tab the active look.
    void RegMDIChild(QWidget *form);
    // Loads the background picture from Develop.MainPicture.
    bool TestLoadPicture();

    // Menus by name: top menus (File, mnuDisplay, ...) and items (mnuPayment,
    // mnuAB(5), ...). The action of a top menu is its entry on the bar.
    QAction *menuAction(const QString &name) const;
    QMenu *menu(const QString &name) const;
    // Runs the command of a menu item as its click does. False when the item
    // is unknown, disabled, or its menu is disabled.
    bool RunMenuCommand(const QString &name);
    // Customized Reports: element ProcessID with the design's name.
    void ClearCustomReports();
    Q_INVOKABLE void AddCustomReport(int processId, const QString &caption);
    void RunCustomReport(const QString &caption);

    // Side bar: the click of label lblShortcut(index).
    bool ClickShortcut(int index);
    // The "Watch Youtube Video's" label of the tab strip.
    void ClickVideos();

    // Tab strip.
    void RefreshFormTabs();
    void ClickTab(int k);
    QStringList TabFormNames() const;
    int VisibleTabCount() const;
    // Width of each tab for n tabs on a strip of the given width, none wider
    // than maxWidth (halves round to the even neighbour). 0 when n is 0.
    static int TabWidth(int stripWidth, int n, int maxWidth);

    // Controls other code reads or writes by name.
    QWidget *bgTabBack = nullptr;
    QWidget *bgTab = nullptr;
    QLabel *lblVideos = nullptr;
    QList<lvButtons_H *> cmdOpenForms;  // the tabs, buttons of the program's control
    QWidget *PicSideBar = nullptr;
    QLabel *lbl1_0 = nullptr;  // "Shortcut Keys"
    QList<QLabel *> lblShortcut;  // index 0..23
    QLabel *lblTime = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *timerFormTab = nullptr;

    // Widest tab, in pixels (2340 twips).
    static constexpr int TabMaxWidth = FormTab::kMaxWidth;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildTabStrip();
    void buildSideBar();
    void runSpecial(int special);
    void HighlightFormTab(int k);
    void tick();
    void closeCompany();
    void liveChat();
    void remoteSupport();
    void removeNull();

    QMdiArea *m_mdi = nullptr;
    QMenu *m_customMenu = nullptr;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QStringList m_tabFormNames;
    QString m_lastActiveFormName;
};
