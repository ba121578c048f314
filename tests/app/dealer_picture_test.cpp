/*
 * Checks that a dealer picture is decoded from the bytes stored in the package database, and that
 * an empty field or bytes that are no image give a null pixmap.
 */
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include "app/DealerPicture.h"
#include "common/globals.h"
#include "support/TestEnv.h"

namespace {

using DealerPictureTest = ProgramFolderTest;

TEST_F(DealerPictureTest, PictureFromThePackageOrNothing)
{
    EXPECT_TRUE(LoadDealerPicture(DealerPicture::Splash, false).isNull());  // empty field: built-in picture stays

    // Unequal sides let the size check below notice a swapped or substituted picture.
    QImage img(12, 8, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    gPackageDb.exec("UPDATE Develop SET SplashPicture = ?, MainPicture = ?", {png, QByteArray("not a picture")});

    const QPixmap splash = LoadDealerPicture(DealerPicture::Splash, false);
    EXPECT_EQ(splash.size(), QSize(12, 8));
    EXPECT_TRUE(LoadDealerPicture(DealerPicture::Main, true).isNull());  // unreadable bytes: nothing
}

}  // namespace
