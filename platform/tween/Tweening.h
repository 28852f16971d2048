#pragma once

// Everything of the tweening library in one include.
#include "tween/Ease.h"
#include "tween/Tween.h"
#include "tween/TweenRunner.h"
