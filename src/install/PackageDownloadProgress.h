#pragma once
// The progress of downloading the packages to install: the download stage in
// the status segment with one step per package, and each package marked
// downloaded in the products' progress while one is kept.

#include "packages/Repository.h"

Repository::DownloadReport packageDownloadProgress();
