/*
 * Builds the e-filing pop-up widget by widget and runs the steps from writing a return's JSON file
 * to opening it. A window calls WriteJson, which writes the file, asks, and on Yes hands the path
 * to ShowFile. ShowFile puts the path in the txtJSON box, and the folder button's click reads it
 * back from there, so that box is the only place in the frame where the path is kept. The frame
 * starts hidden and appears through ShowFile.
 */
#include "gst/EfileFrame.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <functional>

#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modWindowHelpers.h"
#include "gst/Gstr3bExport.h"
#include "gst/PortalCheck.h"
#include "gst/ReturnWidgets.h"

namespace EfileFrameParts {

constexpr unsigned int kPopup = 0xFBDCA8;
constexpr unsigned int kBand = 0xA6793E;

void paint(QWidget *w, unsigned int bgr)
{
    // A child widget lets its parent's background show through unless it fills its own, so without
    // this the Window colour would have no effect.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, VbColor(bgr));
    w->setPalette(p);
}

// The palette and the font are copied, changed and set back, because the widget's getters give
// read-only references.
QLabel *boldLabel(QWidget *parent, const QString &text, const QColor &fore)
{
    auto *l = new QLabel(text, parent);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, fore);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace EfileFrameParts

EfileFrame::EfileFrame(QWidget *parent) : QFrame(parent)
{
    using namespace EfileFrameParts;
    setObjectName(QStringLiteral("fraEfile"));
    paint(this, kPopup);
    setFrameShape(QFrame::Box);
    auto *el = new QGridLayout(this);
    auto *band = new QFrame(this);
    band->setObjectName(QStringLiteral("fraEfileBand"));
    paint(band, kBand);
    auto *bl = new QHBoxLayout(band);
    bl->setContentsMargins(6, 2, 6, 2);
    auto *title = boldLabel(band, QStringLiteral("E- File GST Returns"), Qt::white);
    title->setObjectName(QStringLiteral("Label1_0"));
    title->setAlignment(Qt::AlignCenter);
    // The click only hides the frame: the boxes keep their texts and ShowFile can bring it up
    // again.
    Label2 = new ReturnWidgets::ClickLabel(QStringLiteral("X"), band, [this] { hide(); });
    Label2->setObjectName(QStringLiteral("Label2"));
    {
        QPalette p = Label2->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        Label2->setPalette(p);
    }
    bl->addWidget(title, 1);
    bl->addWidget(Label2);
    el->addWidget(band, 0, 0, 1, 3);
    el->addWidget(boldLabel(this, QStringLiteral("GSTIN : "), Qt::black), 1, 0);
    txtGSTIN = new QLineEdit(this);
    txtGSTIN->setObjectName(QStringLiteral("txtGSTIN"));
    el->addWidget(txtGSTIN, 1, 1);
    el->addWidget(boldLabel(this, QStringLiteral("JSON :"), Qt::black), 2, 0);
    txtJSON = new QLineEdit(this);
    txtJSON->setObjectName(QStringLiteral("txtJSON"));
    el->addWidget(txtJSON, 2, 1);
    // The array index and the number in the object name differ: cmdEdit[1] is named cmdEdit_4, so
    // a lookup by name must use 4.
    for (int i = 0; i < 2; ++i) {
        cmdEdit[i] = new QPushButton(this);
        cmdEdit[i]->setObjectName(QStringLiteral("cmdEdit_%1").arg(i == 0 ? 0 : 4));
        cmdEdit[i]->setToolTip(i == 0 ? QStringLiteral("Copy JSON File") : QStringLiteral("Copy GST No."));
        cmdEdit[i]->setFixedWidth(24);
        el->addWidget(cmdEdit[i], 1 + i, 2);
    }
    const char *guide[4] = {"E-Filling Guidance Video", "Open GST Website to Upload JSON File", "Open JSON Output Folder",
                            "E-Mail JSON File"};
    for (int i = 0; i < 4; ++i) {
        cmdeFileGuide[i] = new QPushButton(QString::fromLatin1(guide[i]), this);
        cmdeFileGuide[i]->setObjectName(QStringLiteral("cmdeFileGuide_%1").arg(i));
        el->addWidget(cmdeFileGuide[i], 3 + i, 0, 1, 3);
        // i is captured by value, so each button keeps its own index after the loop has ended.
        connect(cmdeFileGuide[i], &QPushButton::clicked, this, [this, i] { cmdeFileGuide_Click(i); });
    }
    // The guide buttons fill rows 3 to 6; the empty row 7 takes the spare height and keeps them
    // together at the top.
    el->setRowStretch(7, 1);
    hide();
}

void EfileFrame::ShowFile(const QString &path, const QString &gstin)
{
    txtJSON->setText(path);
    txtGSTIN->setText(gstin);
    show();
    // The frame is a child widget, so it must be lifted above siblings that would otherwise cover
    // it.
    raise();
    cmdeFileGuide[0]->setFocus();
}

void EfileFrame::cmdeFileGuide_Click(int index)
{
    // Only the output button acts: it shows the file written last.
    if (index != 2)
        return;
    // The box can be edited, so this is the path as it stands at the click, not necessarily the
    // one ShowFile set.
    const QString file = txtJSON->text();
    if (QFileInfo(file).isFile())
        UrlOpener::Open(QFileInfo(file).absoluteFilePath());
}

QString EfileFrame::WriteJson(const QDate &from, const QDate &to, Gstr3b::JsonReturn r)
{
    QString path;
    // After a failure the message is shown and an empty path returned, so the question is never
    // asked about a file that was not written.
    try {
        path = Gstr3b::WriteJsonFile(gCompanyDb, ProgramFolder::root(), gCompanyGSTIN, from, to, r);
    } catch (const std::exception &e) {
        PortalCheck::ShowFailure(e);
        return {};
    }
    const QString question = Gstr3b::JsonWrittenQuestion(ProgramFolder::root(), QFileInfo(path).fileName());
    if (MsgBox::Show(question, MsgBox::vbYesNo | MsgBox::vbQuestion) == MsgBox::vbYes)
        ShowFile(path, gCompanyGSTIN);
    // Answering No still returns the path: the result tells that the file was written, not that it
    // was shown.
    return path;
}
