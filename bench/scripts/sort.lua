local n = 2000
local a = {}
local x = 42
for i = 0, n - 1 do
  x = (x * 16807) % 2147483647
  a[i] = x
end
local i = 1
while i < n do
  local v = a[i]
  local j = i - 1
  while j >= 0 and a[j] > v do
    a[j + 1] = a[j]
    j = j - 1
  end
  a[j + 1] = v
  i = i + 1
end
local check = 0
for i = 0, n - 1 do
  check = (check * 31 + a[i]) % 1000000007
end
print(check)
