#pragma once
// The first window: shows the maker's latest release record and the update
// offer, or leaves for the company list after 3500 ms when there is none.

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();

    // What follows the splash (the main window with the company list).
    void SetOnLeave(std::function<void()> f) { m_onLeave = std::move(f); }
    bool HasLeft() const { return m_left; }
    bool FrameShown() const { return m_frameShown; }

    QTimer *Timer1 = nullptr;
    QFrame *fraNewVersion = nullptr;
    QLabel *lblProduct = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblWhatsNew = nullptr;
    QLabel *lblNewVersion = nullptr;
    QLabel *lblCurrentVersion = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *cmdContinue = nullptr;
    QPushButton *cmdUpdateSoftware = nullptr;
    QLabel *lblClose = nullptr;

public Q_SLOTS:
    void Leave();
    void cmdUpdateSoftware_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool TestLoadPicture();
    void LoadReleaseDetails();

    QPixmap m_background;
    bool m_frameShown = false;
    bool m_updateOffered = false;
    bool m_left = false;
    std::function<void()> m_onLeave;
};
