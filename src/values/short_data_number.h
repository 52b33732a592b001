#pragma once
// A value as a coefficient times a power of 1000: the compact form designers write prices and
// rewards in, and what Number::MakeShort gives back.

class Number;

struct ShortDataNumber {
  int powerOf = 0;     // power of 1000 of the leading group
  float coeff = 0.0f;  // the leading group; its fraction is the next lower group in thousandths

  // coeff * 1000^powerOf in float, truncated; saturates at the int range.
  int IntValue() const;
  // A new Number built from this record (Number::SetupData(ShortDataNumber)).
  Number NumberValue() const;
};
