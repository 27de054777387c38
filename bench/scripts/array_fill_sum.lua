local a = {}
for i = 0, 999999 do
  a[i] = i * 3
end
local sum = 0
for i = 0, 999999 do
  sum = sum + a[i]
end
print(string.format("%.15g", sum))
