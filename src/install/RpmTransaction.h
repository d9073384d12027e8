#pragma once
// A small wrapper over an rpm library transaction on the running system: add
// package files in upgrade mode, erase installed packages by name, check and
// order, run.  It is used in the child process of an rpm transaction, where
// nothing may take a process-wide lock: it logs nothing, and its error texts
// are looked up by the parent beforehand (Texts).

#include <string>

#include <rpm/rpmps.h>
#include <rpm/rpmts.h>

class Package;

class RpmTransaction {
 public:
  // The message texts the transaction's errors carry.
  struct Texts {
    // Looks every text up in the message catalogue (call before forking).
    static Texts lookUp();
    std::string readConfig, openDb, packageOpen, packageRead, installAdd, check, run;
  };

  // Reads the rpm configuration and opens the database read-write; raises `error`.
  explicit RpmTransaction(const Texts& texts);
  RpmTransaction(const RpmTransaction&) = delete;
  RpmTransaction& operator=(const RpmTransaction&) = delete;
  ~RpmTransaction();

  // The package's file as an install element in upgrade mode; a remover is
  // an internal error.  Files whose signature is not trusted or whose key is
  // missing are accepted, as "rpm -U" of the same files accepts them.
  void add(Package* package);
  // An erase element for every installed package of that name; failures are
  // written to standard error and passed over.
  void remove(const std::string& name);
  // Dependency check, then ordering; problems are printed to standard error.
  void check();
  // Runs the transaction with rpm's own progress labels on standard output.
  void run();

 private:
  void takeProblems();

  Texts texts;
  rpmts ts;
  rpmps problems = nullptr;
};
