#pragma once
// "Write to Diary": one text per day. Opening shows the text written last
// among the days up to today; picking a day loads that day's text, and
// "&Save Diary" replaces the picked day's entry with the box's text.

#include <QtWidgets/QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmWriteDiary : public QWidget {
    Q_OBJECT
public:
    explicit frmWriteDiary(QWidget *parent = nullptr);
    Q_INVOKABLE void Lvwload();
    // Saves the picked day; false when nothing was stored.
    Q_INVOKABLE bool SaveDiary();

    QLabel *Label1 = nullptr;
    QDateEdit *dtpDate = nullptr;
    QPlainTextEdit *txtDiary = nullptr;
    QCheckBox *Check1 = nullptr;
    QPushButton *cmdnew = nullptr, *cmdClose = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadPickedDay();
    bool m_centred = false;
};
