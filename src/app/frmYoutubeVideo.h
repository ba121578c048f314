#pragma once
// The dealer's help videos: a list kept in the package database (so that it
// shows without a connection), refreshed from the maker's service with one
// button; a row's "View" button opens its video in the browser.

#include <QtWidgets/QWidget>

class LynxGrid;
class QLabel;
class lvButtons_H;

class frmYoutubeVideo : public QWidget {
    Q_OBJECT
public:
    frmYoutubeVideo();

    QLabel *lblHeader = nullptr;
    lvButtons_H *cmdRefresh = nullptr;
    lvButtons_H *cmdClose = nullptr;
    LynxGrid *Grid = nullptr;

    // Refills the grid from VideosLink, in SerialNo order.
    Q_INVOKABLE void GridLoad();
    // Reads the dealer's partner number from the package database.
    Q_INVOKABLE void GetBrandingProductName();
    qint64 PartnerNumber() const { return m_partnerId; }

public Q_SLOTS:
    // Asks the maker's service for the list. Offline, unreachable or an
    // unreadable answer: the list stays as it was, silently.
    void cmdRefresh_Click();
    // The grid's button cell: the "View" column opens the row's video.
    void Grid_CellButtonClick();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    qint64 m_partnerId = 0;
};
