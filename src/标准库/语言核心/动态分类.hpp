// The module exists and defines nothing.
#pragma once
