#pragma once

#include "platform/core/Component.h"

// Marks a list row for Tool::deleteDelGame.
class DelTransform final : public Component {};
