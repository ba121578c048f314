#pragma once
// Small pieces the GST return windows share: the blue heading band with the
// window's title and period, the tab buttons whose colours tell the selected
// page, and a label that acts on a click (the "X" of a pop-up, a link).

#include <QtWidgets/QLabel>
#include <functional>

class QPushButton;

namespace ReturnWidgets {

// The heading band (object name "fraHeader"): back colour &HD18F2C, white text.
QWidget *HeaderBand(QWidget *parent);
// A tab button in the selected colours (back &HD18F2C, white text) or not
// (white, black text).
void ColourTab(QPushButton *button, bool selected);

// The "Excel File Download From" line and the address below it, from the
// installation's setting: with no address set, both are left out, so the
// caption is never followed by nothing.
void ShowTemplateLink(QLabel *caption, QLabel *link);

class ClickLabel : public QLabel {
public:
    ClickLabel(const QString &text, QWidget *parent, std::function<void()> onClick);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_onClick;
};

}  // namespace ReturnWidgets
