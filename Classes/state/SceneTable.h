#pragma once

#include "core/Ref.h"
#include "extension/utils/Hook.h"

namespace eng {
class Scene;
}

/// The scenes that GameWorld's switches change to. Their screens lie in the layers above, so the switches
/// make them through this table, which app fills at launch; the switches add the fades and note the scene's
/// id.
namespace scenes {

using Maker = Hook<eng::RefPtr<eng::Scene>()>;

inline Maker loadingLevel{"scenes::loadingLevel"};  ///< the loading screen, building a level
inline Maker loadingMenus{"scenes::loadingMenus"};  ///< the loading screen, building the menus
inline Maker level{"scenes::level"};                ///< a level's scene, with nothing in it yet
inline Maker mainMenu{"scenes::mainMenu"};          ///< the older menus' title
inline Maker chapterMenu{"scenes::chapterMenu"};    ///< the older menus' chapters
inline Maker store{"scenes::store"};                ///< the older store
inline Maker startLoader{"scenes::startLoader"};    ///< the older menus' loader at start
/// A page of the cut-scene before the first level, from 1 to 4.
inline Hook<eng::RefPtr<eng::Scene>(int page)> cutScene{"scenes::cutScene"};

}  // namespace scenes
