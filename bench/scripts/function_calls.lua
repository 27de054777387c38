local function add(a, b)
  return a + b
end
local function sum_to(n)
  if n == 0 then return 0 end
  return n + sum_to(n - 1)
end
local total = 0
for i = 1, 50000 do
  total = add(total, i)
end
for i = 1, 500 do
  total = total + sum_to(99)
end
print(total)
