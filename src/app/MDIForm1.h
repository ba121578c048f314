#pragma once
// The main window: an MDI frame whose child windows are the program's screens.

#include <QtWidgets/QMainWindow>

class QMdiArea;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget *parent = nullptr);
    ~MDIForm1() override;

    QMdiArea *mdiArea() const { return m_mdi; }

private:
    QMdiArea *m_mdi = nullptr;
};
