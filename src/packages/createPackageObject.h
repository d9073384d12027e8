#pragma once
// The package object for a file, chosen by its suffix.

#include <string>

class Package;

// ".rpm": an RPMPackage; ".deb": a DebPackage with a DebVersion; anything else
// raises an error.  The path becomes the package's file name.
Package* createPackageObject(const std::string& name, const std::string& versionText, const std::string& path);
