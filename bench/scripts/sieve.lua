local n = 1000000
local composite = {}
for i = 0, n - 1 do
  composite[i] = 0
end
local count = 0
for i = 2, n - 1 do
  if composite[i] == 0 then
    count = count + 1
    for j = i * i, n - 1, i do
      composite[j] = 1
    end
  end
end
print(count)
