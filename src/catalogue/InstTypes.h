#pragma once
// The installation types of the loaded products, as the component manager
// holds them; the catalogue fills the table and the work modes read it.

class InstTypes {
 public:
  InstTypes() = default;
  virtual ~InstTypes() = default;
};
