#pragma once
// A check box whose caption breaks onto further lines, at its words, where
// its column is narrower than the caption on one line: a page of long
// options keeps to the window's width in a wider font or on a narrow
// screen, taking more height instead. Where the caption fits on one line it
// is a plain check box, drawn as one.

#include <QtWidgets/QCheckBox>

class WrappingCheckBox : public QCheckBox {
public:
    explicit WrappingCheckBox(const QString &text, QWidget *parent = nullptr);

    // As narrow as the indicator beside the caption's longest word.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // The room the caption has beside the indicator at a width of the box.
    int CaptionRoom(int width) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    bool wraps() const;
};
