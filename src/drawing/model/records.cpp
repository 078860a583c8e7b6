#include "drawing/model/records.hpp"
