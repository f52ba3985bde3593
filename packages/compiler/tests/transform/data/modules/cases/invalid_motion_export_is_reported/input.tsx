<frame className="hover:p-4" />;
