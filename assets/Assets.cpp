#include "assets/Assets.h"
