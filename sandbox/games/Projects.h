#pragma once

#include <string>

/// Each builds the JSON text of one sample game.
namespace sandbox::games {

std::string CloudHopper();
std::string BrickStorm();
std::string StarDrift();
std::string TowerTopple();
std::string QuickTap();

}  // namespace sandbox::games
