#pragma once
// A small list of pictures that a grid shows in its rows and cells: images by
// number (from 1) or by key, all of one size. Hosts fill one and give it to
// LynxGrid::setImageList; the grid draws from it and asks its size.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QPixmap>
#include <vector>

class QPainter;

class GridImageList {
public:
    GridImageList(int imageWidth = 16, int imageHeight = 16);

    // Adds a picture (scaled to the list's size) and returns its number.
    int Add(const QPixmap &picture, const QString &key = QString());
    void Clear();
    int Count() const { return int(m_images.size()); }
    int ImageWidth() const { return m_width; }
    int ImageHeight() const { return m_height; }
    // Number of the image with that key, or 0 when none has it.
    int IndexOfKey(const QString &key) const;
    // Key of image n ("" when it has none); throws std::out_of_range for a
    // number the list does not hold.
    QString Key(int index) const;
    bool Has(int index) const { return index >= 1 && index <= Count(); }
    // Draws image n with its top-left corner at (x, y); style 1 draws it as
    // it is, style 2 in the selected look (tinted with the highlight colour).
    void Draw(QPainter &painter, int index, int x, int y, int style = 1) const;

private:
    int m_width;
    int m_height;
    std::vector<QPixmap> m_images;
    QStringList m_keys;
};
