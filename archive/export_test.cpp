#include "archive/export.h"

#include <gtest/gtest.h>
