#pragma once
// The home panel: fills the main window's inside area while a company is
// open. Today's date, the dealer's contact details, the status line (last
// backup, last entry), a slide-out navigation panel, an offered help video,
// and a few keys that open frequently used windows; F1 leaves the company.

#include <QtGui/QPixmap>
#include <QtCore/QMap>
#include <QtWidgets/QWidget>
#include <optional>

class QFrame;
class QLabel;
class QMdiSubWindow;
class lvButtons_H;

class frmCalender : public QWidget {
    Q_OBJECT
public:
    frmCalender();

    // The keys of the panel (key code and the exact modifier state). True
    // when the key was one of the panel's.
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
    // F1: writes the log-out time and leaves the company.
    void CloseCompany();

    // The main window's side bar on a small screen ("1024x768"): shown when
    // the panel becomes the active window and the bar is wanted ("Y"),
    // hidden when another window becomes active. Nothing on other screens.
    static std::optional<bool> SideBarOnActivation(const QString &screenSize, const QString &showSideBar,
                                                   bool panelActive);

    QLabel *ImgCalender = nullptr;
    QLabel *lblMonth = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *lblDay = nullptr;
    QLabel *lblDevelopBy = nullptr;
    QLabel *lblCompanyName = nullptr;
    QLabel *lblEmail = nullptr;
    QLabel *lblWebsite = nullptr;
    QLabel *lblTechnical = nullptr;
    QLabel *lblMobile = nullptr;
    QLabel *lblDiary = nullptr;  // "Alt + W - Diary": a click opens the diary
    QFrame *fraNavigation = nullptr;
    QLabel *lblPanelText = nullptr;
    QList<lvButtons_H *> cmdSupport;  // buttons of the program's control
    QFrame *fraVideo = nullptr;
    QLabel *lblVideoTitle = nullptr;
    QLabel *lblVideoDescriptions = nullptr;
    QLabel *lblVideoLink = nullptr;
    QLabel *lblSeeVideo = nullptr;
    QLabel *lblClose3 = nullptr;
    // The shortcut labels by their index (SideBarTable::HomePanelLabels);
    // a label whose window this build lacks is not made.
    QMap<int, QLabel *> lblShortcut;
    // Runs the command of a shortcut label; false when it has none.
    bool ClickShortcut(int index);
    QWidget *PicBar = nullptr;
    QLabel *lblPrinter = nullptr;
    // The right edge of the company's name painted at the top: clear of the
    // calendar block.
    int CompanyNameRight() const;

public Q_SLOTS:
    void WatchVideo();
    void SupportClick(int index);
    void ExpandNavigation(bool expand);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void GetOptionsSetting();
    bool TestLoadPicture();
    void GetDetails();
    void fitToMainWindow();
    void layoutParts();
    void subWindowActivated(QMdiSubWindow *active);

    QPixmap m_background;
    QString m_backupText;
    QString m_entryText;
    bool m_watchingActivation = false;
};
