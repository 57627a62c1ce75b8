#pragma once

#include <QString>
#include <QtGlobal>

// How the video fills its area: the whole picture (aspect), cropped to fill (aspect fill), or stretched (resize).
enum class CLVideoGravity { resizeAspect, resizeAspectFill, resize };

// When the overlay's top tool bar is hidden.
enum class CLPlayerTopBarHiddenStyle { never, always, onlySmall };

// The player's settings: a plain value; the player keeps one copy and hands one to its overlay.
struct CLPlayerConfigure
{
    bool isAutoRotate = true;
    bool isGestureInteractionEnabled = true;
    bool isShowMorePanel = true;
    CLPlayerTopBarHiddenStyle topBarHiddenStyle = CLPlayerTopBarHiddenStyle::onlySmall;
    double autoFadeOut = 8.0;
    CLVideoGravity videoGravity = CLVideoGravity::resizeAspectFill;
    // Colours as ARGB: black at 0.6, white at 0.35 and 0.5, white.
    quint32 topToobarBackgroundColor = 0x99000000;
    quint32 bottomToolbarBackgroundColor = 0x99000000;
    quint32 progressBackgroundColor = 0x59FFFFFF;
    quint32 progressBufferColor = 0x80FFFFFF;
    quint32 progressFinishedColor = 0xFFFFFFFF;
    quint32 loadingBackgroundColor = 0xFFFFFFFF;
    // Image names; empty means the built-in one.
    QString backImage, moreImage, playImage, pauseImage, sliderImage, maxImage, minImage, maskImage;
};
