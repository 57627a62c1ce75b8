/*
 * Maps a live kind to the text key of its tag and localizes it; a value outside the enum gives an
 * empty key.
 */
#include "LiveType.h"

#include "platform/Localization.h"

namespace LiveTypes {

QString tagTitleKey(LiveType type)
{
    switch (type) {
    case LiveType::live:
        return QStringLiteral("Living_Live_Straeming");
    case LiveType::broadcast:
        return QStringLiteral("Living_Boradcast");
    case LiveType::playback:
        return QStringLiteral("Living_Live_Playback");
    }
    return {};
}

QString tagTitle(LiveType type)
{
    return localized(tagTitleKey(type));
}

} // namespace LiveTypes
