// The engine as the game sees it: one include, with its names in our namespace.
#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/app.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/render/particles.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/cutout_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/snap_view.h"
#include "engine/ui/text_field.h"

namespace pellido {

using namespace engine;

}  // namespace pellido
